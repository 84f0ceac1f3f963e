#pragma once

#include "inventory/model/InventoryModel.h"
#include "inventory/quickbar/OuterInventory.h"
#include "inventory/window/InventoryView.h"

namespace game {

class AnimationOverrideManager;
class GrenadeSlot;
class GrenadeVendingItem;
class PMIOuterSlot;
class PMISlot;
class PMIVendingItem;
class ThrowingOuterSlot;
class WeaponController;

/// The scene's one inventory service. It keeps the model, the window's ("inner") slots and the quick bar's ("outer")
/// slots in step, and tells the weapon controller and the armor's animation set when they change.
class InventoryPresenter : public Tracked {
public:
    InventoryPresenter(InventoryModel& model, InventoryView& view, game::OuterInventory& outerInventory,
                       WeaponController& weaponController, AnimationOverrideManager& animationOverrideManager,
                       std::vector<Ref<GrenadeVendingItem>> grenadeVendingItems,
                       std::vector<Ref<PMIVendingItem>> pmiVendingItems);

    const Ref<InventoryModel> Model;
    const Ref<InventoryView> View;
    const Ref<game::OuterInventory> OuterInventory;
    const std::vector<Ref<GrenadeVendingItem>> GrenadeVendingItems;
    const std::vector<Ref<PMIVendingItem>> PMIVendingItems;

    WeaponController& GetWeaponController() const { return *_weaponController; }

    /// What the shop last showed or chose, and the next choice of a slot places.
    void SaveSelectedItem(Ref<BaseItem> item) { _selectedItem = item; }
    Ref<BaseItem> GetSelectedItem() const { return _selectedItem; }
    /// While this is set, the weapon that a placement replaces is dropped as a pick-up.
    void SaveItemToSwitch(Ref<BaseItem> item) { _itemToSwitch = item; }
    Ref<BaseItem> GetItemToSwitch() const { return _itemToSwitch; }
    void SaveSelectedBullet(Ref<BulletModel> bullet) { _selectedBullet = bullet; }
    Ref<BulletModel> GetSelectedBullet() const { return _selectedBullet; }

    void AddCoins(int amount) { Model->AddCoins(amount); }
    void RemoveCoins(int amount) { Model->RemoveCoins(amount); }
    void SetCoins(int amount) { Model->SetCoins(amount); }

    void AddItem(Ref<BaseItem> item) { Model->AddItem(item); }
    void RemoveItem(Ref<BaseItem> item) { Model->RemoveItem(item); }
    bool ContainsItem(Ref<BaseItem> item) const { return Model->ContainsItem(item); }
    void UpgradeItem(Ref<BaseItem> item) { Model->UpgradeItem(item); }
    /// Puts the selected item into the slot and its quick-bar twin, and closes the window a moment later.
    void EquipItemInSlot(InventorySlot& slot);
    /// The same without a sound, for what a scene puts back where it was left: nothing is heard put on then.
    void RestoreItemInSlot(InventorySlot& slot) { PlaceSelectedItem(slot); }
    /// With `uneqipAndRemove` the item is no longer owned either.
    void UnequipItemInSlot(Ref<BaseItem> item, bool uneqipAndRemove);

    void EquipArmor(Ref<ArmorItem> armor) { Model->EquipArmor(armor); }
    void UnequipArmor() { Model->UnequipArmor(); }
    Ref<ArmorItem> GetEquipedArmor() const { return Model->GetEquipedArmor(); }
    Ref<ArmorItem> GetDefaultArmor() const { return Model->GetDefaultArmor(); }
    int GetCurrentArmorDefense() const { return Model->GetCurrentArmorDefense(); }
    /// Opens the slots that the armor grants and closes the others, which keep what they hold.
    void EnableSlotsWithEquipedArmor(Ref<ArmorItem> armor);
    void SetMaxAmmoWeight(int maxWeight);
    void UpdateMaxWeightUI(int maxWeight);
    float GetEquippedWeight() const { return Model->GetEquippedWeight(); }
    float GetArmorMaxWeight() const { return Model->GetMaxWeight(); }
    float GetMaxWeight() const { return Model->GetMaxWeight(); }

    void AddBullet(Ref<BulletModel> bullet, int count) { Model->AddBullets(bullet, count); }
    int GetBulletCount(Ref<BulletModel> bullet) const { return Model->GetBulletCount(bullet); }
    int GetCountAndRemoveBullet(Ref<BulletModel> bullet, int count) { return Model->TakeBullets(bullet, count); }
    int GetEquipedBulletCount(Ref<BulletModel> bullet) const { return Model->GetEquipedBulletCount(bullet); }
    bool CanEquipBullets(Ref<BulletModel> bullet, int count) const { return Model->CanEquipBullets(bullet, count); }
    void EquipBullets(Ref<BulletModel> bullet, float count, bool takeInInventory) {
        Model->EquipBullets(bullet, count, takeInInventory);
    }
    void UnequipBullets(Ref<BulletModel> bullet, int count, bool addToInventory) {
        Model->UnequipBullets(bullet, count, addToInventory);
    }
    int TakeEquipedBullets(Ref<BulletModel> bullet, int count) { return Model->TakeEquipedBullets(bullet, count); }
    /// Does nothing while the window is closed; opening it runs this.
    void UpdateAmmoUIInSlots();

    void AddGrenade(Ref<BaseGrenade> grenade, int count) { Model->AddGrenade(grenade, count); }
    int GetGrenadeCount(Ref<BaseGrenade> grenade) const { return Model->GetGrenadeCount(grenade); }
    /// Uses grenades up: the slots that hold them lose one too.
    void RemoveGrenade(Ref<BaseGrenade> grenade, int count);

    void AddPMI(Ref<PMIItem> pmi, int count) { Model->AddPMI(pmi, count); }
    /// All that are owned, loaded or not.
    int GetEquipedPMICount(Ref<PMIItem> pmi) const { return Model->GetPMICount(pmi); }
    void RemovePMI(Ref<PMIItem> pmi, int count);
    /// Once a change of armor has settled, unloads the consumables that no longer fit. They stay owned.
    void RestorePMI() { RestorePMIAsync().Forget(); }

    void AddKey(const LootableItem& item);
    void RemoveKey();
    bool ContainsKey() const { return Model->ContainsKey(); }
    void UpdateKeycardColor();

    /// Wires the quick bar's buttons and hands the main slot's weapon to the weapon controller.
    void SubscribeOuterInventoryEvents();
    /// Exchanges the weapon at this position with the one in hand. Ignored during another swap.
    Task<> SwapSlots(int currentSlotIndex, bool swapOnlyOuter);
    /// Sets or lifts this lock of the quick bar's grenade slot, whose icon greys while a reload or a swap holds it.
    void SetOuterSlotsInteractable(bool isEnabled, SlotLock lock);
    Task<> UseGrenade(Ref<BaseGrenade> grenade);
    void SpawnGrenade(const BaseGrenade& grenade);

    // Slot queries give the first match, and compare what a slot holds by name. While the window is closed no inner
    // slot is active in the hierarchy; "by self" tells whether the worn armor opens it.
    Ref<InventorySlot> GetSlotWithItem(Ref<BaseItem> item) const;
    Ref<GrenadeSlot> GetSlotWithGrenade(Ref<BaseGrenade> grenade) const;
    Ref<PMISlot> GetSlotWithPMI(Ref<PMIItem> pmi) const;
    bool IsEquiped(Ref<BaseItem> item) const { return bool(GetSlotWithItem(item)); }
    bool IsEquiped(Ref<BaseGrenade> grenade) const { return bool(GetSlotWithGrenade(grenade)); }
    bool IsEquiped(Ref<PMIItem> pmi) const { return bool(GetSlotWithPMI(pmi)); }
    Ref<GrenadeSlot> GetFirstSlotWithGrenade() const;
    Ref<PMISlot> GetFirstSlotWithPMI() const;
    Ref<GrenadeSlot> GetFirstEmptyGrenadeSlot() const;
    Ref<PMISlot> GetFirstEmptyPMISlot() const;
    Ref<InventorySlot> GetFirstNonEmptySlot() const;
    Ref<InventorySlot> GetFirstEmptySlot() const;
    Ref<InventorySlot> GetSlotWithID(int id) const;
    std::vector<Ref<InventorySlot>> GetDisableSlotsWithItems() const;

    template <class T>
    std::vector<Ref<T>> GetAllSlotsWithType() const {
        return Select<T>(View->InventorySlots, [](T&) { return true; });
    }
    template <class T>
    Ref<T> GetFirstSlotWithType() const {
        return First(GetAllSlotsWithType<T>());
    }
    template <class T>
    std::vector<Ref<T>> GetInactiveSlotsByTypeInHierarchy() const {
        return Select<T>(View->InventorySlots, [](T& slot) { return !slot.GetObject().ActiveInHierarchy(); });
    }
    template <class T>
    std::vector<Ref<T>> GetSlotsActiveBySelf() const {
        return Select<T>(View->InventorySlots, [](T& slot) { return slot.GetObject().ActiveSelf(); });
    }
    template <class T>
    std::vector<Ref<T>> GetSlotsInactiveBySelf() const {
        return Select<T>(View->InventorySlots, [](T& slot) { return !slot.GetObject().ActiveSelf(); });
    }

    Ref<ThrowingOuterSlot> GetOuterGrenadeSlot() const;
    Ref<PMIOuterSlot> GetOuterPMISlot() const;
    Ref<PMIOuterSlot> GetOuterPMISlotWithItem(Ref<PMIItem> pmi) const;
    Ref<PMIOuterSlot> GetFirstEmptyPMIOuterSlot() const;
    Ref<OuterSlot> GetOuterSlotWithItem(Ref<BaseItem> item) const;
    std::vector<Ref<OuterSlot>> GetAllWeaponOuterSlots(bool withMain) const;
    std::vector<Ref<OuterSlot>> FindAllOuterSlots(const std::function<bool(OuterSlot&)>& predicate) const;

    template <class T>
    static void EnableSlots(const std::vector<Ref<T>>& slots, int count) {
        for (int i = 0; i < std::min(count, int(slots.size())); ++i) slots[i]->GetObject().SetActive(true);
    }

private:
    template <class T, class Slot, class Predicate>
    static std::vector<Ref<T>> Select(const std::vector<Ref<Slot>>& slots, Predicate matches) {
        std::vector<Ref<T>> selected;
        for (const auto& slot : slots)
            if (const auto typed = slot.template As<T>(); typed && matches(*typed)) selected.push_back(typed);
        return selected;
    }
    template <class T>
    static Ref<T> First(const std::vector<Ref<T>>& slots) {
        return slots.empty() ? nullptr : slots.front();
    }
    template <class T, class Predicate>
    Ref<T> FindInner(Predicate matches) const {
        return First(Select<T>(View->InventorySlots, matches));
    }
    template <class T, class Predicate>
    Ref<T> FindOuter(Predicate matches) const {
        return First(Select<T>(OuterInventory->OuterSlots, matches));
    }
    template <class T>
    std::vector<Ref<T>> OuterSlotsOfType() const {
        return Select<T>(OuterInventory->OuterSlots, [](T&) { return true; });
    }

    void SubscribeEvents();
    /// False when nothing was selected.
    bool PlaceSelectedItem(InventorySlot& slot);
    void TakeWeaponOutOf(InventorySlot& slot);
    void WearDefaultArmor(const InventorySlot& armorSlot);
    Task<> RestorePMIAsync();
    void UnloadPMI(Ref<PMIItem> pmi, int count);
    Task<> UsePMIFrom(Ref<PMIOuterSlot> slot);
    Task<> ThrowGrenadeFrom(Ref<ThrowingOuterSlot> slot);

    Ref<WeaponController> _weaponController;
    Ref<AnimationOverrideManager> _animationOverrideManager;
    Ref<BaseItem> _selectedItem;
    Ref<BaseItem> _itemToSwitch;
    Ref<BulletModel> _selectedBullet;
    bool _canThrowGrenade = true;
    bool _canUsePmi = true;
};

} // namespace game
