#pragma once

#include "inventory/quickbar/OuterSlot.h"

namespace game {

class InventoryPresenter;
class WeaponItem;

/// The quick bar: the slots through which the inventory is used in a fight.
class OuterInventory final : public Component {
public:
    /// Each at the position of its `Id`: the main weapon, the two other weapons, then one `ThrowingOuterSlot` and the
    /// `PMIOuterSlot`s. The worn armor shows and hides their objects.
    std::vector<Ref<OuterSlot>> OuterSlots;
    /// This and the label have objects of their own, which are shown while a gun is in hand.
    Ref<Button> ReloadButton;
    /// "clip/carried". An error flash leaves it grey.
    Ref<Text> AmmoCountText;

    void InitializeSlot(Ref<BaseItem> item, int slotIndex, InventoryPresenter& inventory);
    void ClearSlot(int slotIndex);
    bool IsMainSlot(int slotIndex) const { return OuterSlots.at(slotIndex)->Id == 0; }
    Ref<OuterSlot> GetMainSlot() const;
    /// The label is rewritten when both a weapon and an inventory are given.
    void ChangeRangeUI(bool isRange, Ref<WeaponItem> weapon, Ref<InventoryPresenter> inventory);
    /// Writes the label for the gun in hand, if there is one.
    void UpdateAmmoCount(InventoryPresenter& inventory);
};

} // namespace game
