/*
 * Fills and empties the slots of the quick bar and keeps the reload button and the ammunition
 * label in step with the main one. Changes to the other slots leave both alone. `InitializeSlot`
 * stores the item first, because `UpdateAmmoCount` reads the weapon back from the slot.
 */
#include "inventory/quickbar/OuterInventory.h"

#include "engine/ui/Controls.h"
#include "engine/ui/Text.h"
#include "inventory/InventoryPresenter.h"
#include "player/items/WeaponItem.h"

namespace game {

void OuterInventory::InitializeSlot(Ref<BaseItem> item, int slotIndex, InventoryPresenter& inventory) {
    OuterSlots.at(slotIndex)->Initialize(item);
    if (IsMainSlot(slotIndex)) UpdateAmmoCount(inventory);
}

void OuterInventory::ClearSlot(int slotIndex) {
    OuterSlots.at(slotIndex)->ClearSlot();
    if (IsMainSlot(slotIndex)) ChangeRangeUI(false, nullptr, nullptr);
}

Ref<OuterSlot> OuterInventory::GetMainSlot() const {
    for (const auto& slot : OuterSlots)
        if (slot->Id == 0) return slot;
    return nullptr;
}

void OuterInventory::ChangeRangeUI(bool isRange, Ref<WeaponItem> weapon, Ref<InventoryPresenter> inventory) {
    ReloadButton->GetObject().SetActive(isRange);
    AmmoCountText->GetObject().SetActive(isRange);
    // Comes after the visibility is set, so that `ClearSlot` can hide both controls by passing
    // nulls.
    if (!weapon || !inventory) return;
    const auto bullet = weapon->EquipedBullet;
    AmmoCountText->SetText(
        bullet ? fmt::format("{}/{}", weapon->EquipedBulletCount, inventory->GetEquipedBulletCount(bullet)) : "0/0");
}

void OuterInventory::UpdateAmmoCount(InventoryPresenter& inventory) {
    // Needs a slot with `Id` 0. When it holds no weapon, the controls stay as they were.
    if (const auto weapon = GetMainSlot()->Item.As<WeaponItem>()) ChangeRangeUI(weapon->IsRanged(), weapon, inventory);
}

} // namespace game
