#pragma once

#include "engine/scene/Container.h"
#include "inventory/shop/ShopModel.h"
#include "inventory/shop/ShopView.h"

namespace game {

class ArmorItem;
class ExchangeAmmoPanel;
class InventorySlot;
class PlayerPresenter;
class TimerManager;

/// Buys, equips, upgrades and repairs weapons and armor, for the shop's buttons and for pick-ups alike. It also puts
/// the saved loadout back when the scene starts, and drives the keyed timers.
class ShopPresenter : public Tracked, public ITickable {
public:
    ShopPresenter(ShopModel& model, ShopView& view, PlayerPresenter& player, ExchangeAmmoPanel& exchangeAmmoPanel,
                  TimerManager& timerManager);

    const Ref<ShopModel> Model;
    const Ref<ShopView> View;
    const Ref<PlayerPresenter> Player;

    InventoryPresenter& Inventory() const;
    void Tick() override;

    /// False when the shop has none of exactly that name.
    Ref<BaseItem> FindItem(std::string_view itemName) const;
    void BuyItem(Ref<BaseItem> shopItem, bool isFree);
    /// An armor is worn at once. For a weapon the inventory window opens, and the player picks a slot; with
    /// `itemToSwitch` the weapon that was in it is dropped.
    void EquipItem(Ref<BaseItem> shopItem, bool itemToSwitch);
    void UnequipItem(Ref<BaseItem> shopItem, bool uneqipAndRemove);
    void RemoveWeapons(const std::vector<Ref<WeaponItem>>& weapons);
    void UpgradeItem(Ref<BaseItem> shopItem);
    void RepairItem(Ref<BaseItem> shopItem);
    /// Brings the armor bar up to date, if this is the armor that it shows.
    void UpdateArmorBarIfWorn(Ref<BaseItem> shopItem);
    /// Opens the exchange panel for the ammunition selected in the stats panel.
    void EquipAmmo(Ref<BaseItem> shopItem);
    /// Leaves only that part of the inventory window touchable which concerns this item or slot.
    void EnableInventoryRegion(Ref<Component> item);

    /// Refreshes and rewires every card.
    void InitializeShop();
    /// Opens the stats panel for the item.
    void ShowStats(Ref<BaseItem> shopItem);
    void UpdateView(Ref<BaseItem> shopItem);
    void UpdateUpgradeItemUI(Ref<BaseItem> shopItem);
    void UpdateButtonsInitialization(Ref<BaseItem> shopItem);
    void InitializeShopItemButton(Ref<BaseItem> shopItem);
    void BindStatsPanelButtons(Ref<BaseItem> shopItem);
    void SubscribeStatsPanelButtons(Ref<BaseItem> shopItem);
    void UnsubscribeStatsPanelButtons();

    void EnableShopButton(Collider& collision);
    void DisableShopButton(Collider& collision);

    /// Restores the saved loadout over the next frames.
    Task<> GiveKitStart();
    /// True once that has ended, however it did.
    bool LoadoutIsRestored() const { return _loadoutIsRestored; }

    /// Takes up the weapon's ammunition upgrades from their saved timers.
    void InitializeUpgradeTimers(Ref<WeaponItem> weapon);
    void UpgradeComplete(Ref<WeaponItem> weapon);
    void ShowSuccessfullyAmmoUpgradePanel();

private:
    bool WearArmor(Ref<ArmorItem> armor);
    bool IsWorn(Ref<BaseItem> shopItem) const;
    /// Brings the slots, the allowance and the bar in line with its level.
    void ApplyWornArmor(Ref<ArmorItem> armor);
    void ApplyWeaponLevel(Ref<WeaponItem> weapon);
    /// Buys, equips or unequips, as the item stands now.
    void DoMainAction(Ref<BaseItem> shopItem);
    bool StatsAreOpen() const;

    Ref<ExchangeAmmoPanel> _exchangeAmmoPanel;
    Ref<TimerManager> _timerManager;
    /// What the stats panel shows.
    Ref<BaseItem> _shownItem;
    bool _loadoutIsRestored = false;
};

} // namespace game
