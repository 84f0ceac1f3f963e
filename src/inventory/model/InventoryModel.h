#pragma once

#include "core/Game.h"
#include "player/items/ArmorItem.h"

#include <map>

namespace game {

class BaseGrenade;
class BaseItem;
class BulletModel;
class LootableItem;
class PMIItem;

/// What the player owns. It saves the counts of ammunition, grenades and consumables as they change, and reads nothing
/// back: the shop's loadout restore feeds the saved values in. A request that cannot be met is refused in silence.
class InventoryModel : public Tracked {
public:
    /// With the total, after every call that could have changed it.
    Event<int> OnCoinsChanged;
    /// With the new stock, when rounds are added to it.
    Event<Ref<BulletModel>, int> OnBulletChanged;

    /// The owned weapons and armors, in the order acquired.
    std::vector<Ref<BaseItem>> Items;
    /// Keycards held: 0 or 1. Not saved.
    int Key = 0;
    /// Unset while the default armor is worn.
    Ref<ArmorItem> EquipedArmor;
    /// What is worn when nothing else is, and is never stored as `EquipedArmor`.
    static constexpr const char* DEFAULT_ARMOR_NAME = ArmorItem::DEFAULT_ARMOR_NAME;
    float MaxAmmoWeight = 60;

    int Coins() const { return _coins; }
    void AddCoins(int amount);
    /// May leave a debt: whoever charges looks at `Coins` first.
    void RemoveCoins(int amount);
    void SetCoins(int amount);

    void AddItem(Ref<BaseItem> item);
    void RemoveItem(Ref<BaseItem> item);
    bool ContainsItem(Ref<BaseItem> item) const;
    const std::vector<Ref<BaseItem>>& GetAllItems() const { return Items; }
    /// Pays for the next level of an owned item, if the wallet allows.
    void UpgradeItem(Ref<BaseItem> item);
    static float UpgradePriceOf(const BaseItem& item);

    Ref<ArmorItem> GetDefaultArmor() const;
    bool IsDefaultArmor(Ref<ArmorItem> armor) const;
    void EquipArmor(Ref<ArmorItem> armor);
    void UnequipArmor() { EquipedArmor = nullptr; }
    /// The default armor when no other is worn.
    Ref<ArmorItem> GetEquipedArmor() const;
    int GetCurrentArmorDefense() const;
    int GetMaxArmorDefense() const;

    /// Rounds that are already carried stay, however low the allowance falls.
    void SetMaxAmmoWeight(int amount);
    float GetMaxWeight() const { return MaxAmmoWeight; }
    float GetEquippedWeight() const;
    bool CanEquipBullets(Ref<BulletModel> bulletType, int count) const;

    // The stock: rounds that are owned but weigh nothing, and that no reload can reach.
    void AddBullets(Ref<BulletModel> bulletType, int count);
    int TakeBullets(Ref<BulletModel> bulletType, int count);
    int GetBulletCount(Ref<BulletModel> bulletType) const;
    bool ContainsBullets(Ref<BulletModel> bulletType) const { return GetBulletCount(bulletType) > 0; }

    // The carried rounds, which reloads draw from.
    /// All or nothing, by the weight allowance.
    void EquipBullets(Ref<BulletModel> bulletType, float count, bool takeInInventory);
    /// Gives back rounds that were carried when the game was saved, whatever they weigh.
    void RestoreEquipedBullets(Ref<BulletModel> bulletType, int count);
    int UnequipBullets(Ref<BulletModel> bulletType, int count, bool addToInventory);
    int TakeEquipedBullets(Ref<BulletModel> bulletType, int count);
    int GetEquipedBulletCount(Ref<BulletModel> bulletType) const;

    // The counts of grenades and consumables include those loaded into slots.
    void AddGrenade(Ref<BaseGrenade> grenade, int count);
    void RemoveGrenade(Ref<BaseGrenade> grenade, int count);
    int GetGrenadeCount(Ref<BaseGrenade> grenade) const;
    bool ContainsGrenade(Ref<BaseGrenade> grenade) const { return _equipedGrenades.contains(grenade); }

    void AddPMI(Ref<PMIItem> pmi, int count);
    void RemovePMI(Ref<PMIItem> pmi, int count);
    int GetPMICount(Ref<PMIItem> pmi) const;

    void AddKey(const LootableItem& item);
    void RemoveKey() { Key = 0; }
    bool ContainsKey() const { return Key > 0; }

private:
    void SaveStock(Ref<BulletModel> bulletType) const;
    void SaveCarried(Ref<BulletModel> bulletType) const;

    int _coins = 0;
    std::map<Ref<BulletModel>, int> _bullets;
    std::map<Ref<BulletModel>, float> _equipedBullets;
    std::map<Ref<BaseGrenade>, int> _equipedGrenades;
    std::map<Ref<PMIItem>, int> _equipedPMI;
};

} // namespace game
