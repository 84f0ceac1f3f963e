#pragma once

#include "inventory/window/AmmoTypeSlot.h"
#include "inventory/window/InventorySlot.h"

namespace game {

class WeaponController;
class WeaponItem;

/// A weapon in the inventory window, with a button for each ammunition type unlocked for it. A tap on one switches the
/// clip to that type, fills it or, when it is full, empties it.
class WeaponSlot final : public InventorySlot {
public:
    Ref<Text> WeaponLevelText;
    /// Button i has `Id` i; as many as any weapon has bullet types.
    AmmoTypeRow AmmoInvSlots;

    /// False unless it holds a ranged weapon.
    Ref<WeaponItem> Gun() const;

    using InventorySlot::Initialize;
    void Initialize(Ref<BaseItem> item, InventoryPresenter& inventory) override;
    void ClearSlot() override;
    void InitializeWeaponUI(Ref<BaseItem> item);

    int CalculateAmmoTypesCount(Ref<BaseItem> item) const;
    void EnableAmmoSlots(int count) { ShowFirst(AmmoInvSlots, count); }
    void ChangeAmmoSlots(Ref<WeaponItem> weapon, InventoryPresenter& inventory);
    /// False when the row has none for this type.
    Ref<AmmoTypeSlot> FindAmmoSlot(const BulletModel& bullet) const;
    /// The `slotIndex` of the weapon's loaded type.
    static int LoadedTypeIndex(const WeaponItem& weapon);

    // `slotIndex` is the button that stands for `bullet`.
    Task<> HandleAmmoAction(Ref<WeaponItem> weapon, Ref<InventoryPresenter> inventory, Ref<BulletModel> bullet,
                            int slotIndex);
    Task<> HandleAmmoSwitch(Ref<WeaponItem> weapon, Ref<InventoryPresenter> inventory, Ref<BulletModel> bullet,
                            int slotIndex);
    Task<> HandleAmmoLoading(Ref<WeaponItem> weapon, Ref<InventoryPresenter> inventory, Ref<BulletModel> bullet,
                             int slotIndex);
    void HandleAmmoUnloading(Ref<WeaponItem> weapon, Ref<InventoryPresenter> inventory, Ref<BulletModel> bullet,
                             int slotIndex);
    void UpdateAmmoUI(Ref<WeaponItem> weapon, InventoryPresenter& inventory, Ref<BulletModel> bullet, int slotIndex);
    void HighlightSelectedSlot(int slotIndex) { OutlineOnly(AmmoInvSlots, slotIndex); }
    static bool IsAnyWeaponReloading(const InventoryPresenter& inventory);

private:
    void Inject(Container& container) override;
    Task<> Receive(Ref<BaseItem> item, Ref<InventoryPresenter> inventory);
    Task<> HandleItemSwitch(Ref<BaseItem> replaced, Ref<InventoryPresenter> inventory);
    Task<> ReloadInHand(Ref<WeaponItem> weapon, Ref<BulletModel> bullet);
    void ShowLoaded(Ref<WeaponItem> weapon, InventoryPresenter& inventory, Ref<BulletModel> bullet, int slotIndex);

    Ref<WeaponController> _controller;
};

} // namespace game
