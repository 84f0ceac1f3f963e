#pragma once

#include "engine/audio/Sound.h"
#include "inventory/window/InventorySlot.h"

namespace game {

class AmmoTypeSlot;
class BulletModel;

/// The inventory window. It belongs on an object that stays active, above the window's own.
///
/// The shop opens the window over itself to have a slot chosen for a weapon, and so does a weapon picked up on a
/// floor. For that each weapon slot needs a control that calls `SetItemInSlot`, lies over the slot's own button, is in
/// the `Weapons` group, and shows only while `OnRegionShown` last said `Weapons`.
class InventoryView final : public Component {
public:
    /// The parts of the window that can be left touchable alone.
    enum class InventoryRegion { Drone, PMI, Granades, Armor, Weapons, MainAmmo, FirstAmmo, SecondAmmo, All, None };

    struct Parts {
        /// What opening and closing switch.
        Ref<Object> window;
        Ref<Button> openButton;
        Ref<Button> closeButton;
        /// White. It flashes when the shop refuses a purchase, so it has to be in view from there.
        Ref<Text> coinsText;
        /// On the heads-up display.
        Ref<Text> outerCoinsText;
        /// The carried weight against the allowance, in two lines. An error flash leaves it grey.
        Ref<Text> occupiedAmmoText;
        /// One for each region from `Drone` to `SecondAmmo`, at its index; unset for one that has no controls.
        std::vector<Ref<Group>> canvasGroups;
    };

    explicit InventoryView(Parts parts);

    Event<> OnInventoryClosed;
    Event<> OnInventoryOpened;
    /// A slot was chosen for the selected item.
    Event<InventorySlot&> OnItemEquiped;
    Event<InventoryRegion> OnRegionShown;

    /// Dropped gear lands here.
    Ref<Object> PlayerTransform;
    Ref<BulletModel> LastSelectedBulletInInventory;
    /// The three `WeaponSlot`s first, each at the position of its `Id`; then the `ArmorSlot`, `PMISlot`s and
    /// `GrenadeSlot`s.
    std::vector<Ref<InventorySlot>> InventorySlots;
    Sound EquipSound;

    void InventorySetActive(bool value);
    void InventorySetActive(bool value, float time) { SetActiveLater(value, time).Forget(); }
    bool IsOpen() const { return _inventoryTransform->ActiveSelf(); }
    void ShowInventoryRegion(InventoryRegion region);
    void SetItemInSlot(InventorySlot& slot) { OnItemEquiped.Raise(slot); }

    /// Shows the total, and saves it.
    void UpdateCoinsUI(int allCoins);
    void UpdateAmmoCountInSlot(Ref<AmmoTypeSlot> ammoSlot, int count);
    void UpdateOccupiedAmmo(float equipedWeight, float globalWeight);
    void FlashCoins();
    void FlashOccupiedAmmo();

    Ref<InventorySlot> GetMainSlot() const;
    static bool IsMainSlot(int slotID) { return slotID == 0; }
    static bool IsArmorSlot(int slotID) { return slotID == 3; }
    Ref<Text> GetCoinText() const { return _coinsText; }
    Ref<Text> GetOccupiedAmmoText() const { return _occupiedAmmoCountInInventoryText; }

private:
    void OnEnable() override;
    void OnDisable() override;
    Task<> SetActiveLater(bool value, float time);

    Ref<Object> _inventoryTransform;
    Ref<Button> _inventoryOpenButton;
    Ref<Button> _inventoryCloseButton;
    Ref<Text> _coinsText;
    Ref<Text> _outerCoinsText;
    Ref<Text> _occupiedAmmoCountInInventoryText;
    std::vector<Ref<Group>> _canvasGroups;
    CancelSource _source;
};

} // namespace game
