/*
 * Sells consumables and keeps an inner slot, an outer slot and a saved count in step for each
 * equipped kind. `EquipPMI` fills all three, making room first if it must, and `Unload` clears all
 * three. Every change ends in `UpdateAllButtonsState`, which redraws the buttons and reserves of
 * all consumable rows, as one row can unload the item of another.
 */
#include "inventory/vending/PMIVendingItem.h"

#include "core/SaveData.h"
#include "core/SaveKeys.h"
#include "engine/ui/Controls.h"
#include "inventory/InventoryPresenter.h"
#include "inventory/Labels.h"
#include "inventory/quickbar/PMIOuterSlot.h"
#include "inventory/window/PMISlot.h"
#include "player/buffs/PMIItem.h"

namespace game {

const std::string& PMIVendingItem::GoodsName() const {
    return PMIItem->Name;
}

void PMIVendingItem::BuyItem() {
    if (!PayForPack()) return;
    _inventory->AddPMI(PMIItem, BuyItemCount);
    UpdateUI();
}

void PMIVendingItem::UpdateUI() {
    VendingItem::UpdateUI();
    EquipButton->OnClick.Rebind(*this, [this] { _inventory->IsEquiped(PMIItem) ? UnequipPMI() : EquipPMI(); });
    UpdateAllButtonsState();
}

void PMIVendingItem::EquipPMI() {
    // Despite its name, the count is used as everything owned: the reserve is shown as this number
    // less what the quick bar holds.
    const int owned = _inventory->GetEquipedPMICount(PMIItem);
    if (owned <= 0 || _inventory->IsEquiped(PMIItem)) return;

    // Only a lack of inner slots makes room by unloading, and only if the first loaded slot is
    // active.
    if (!_inventory->GetFirstEmptyPMISlot()) {
        const auto taken = _inventory->GetFirstSlotWithPMI();
        if (!taken || !taken->GetObject().ActiveSelf()) return;
        Unload(taken->PMIItem);
    }
    // Looked up again, since unloading may just have freed a slot.
    const auto inner = _inventory->GetFirstEmptyPMISlot();
    auto outer = _inventory->GetFirstEmptyPMIOuterSlot();
    // Without an empty outer slot, one that already holds this kind will do.
    if (!outer) outer = _inventory->GetOuterPMISlotWithItem(PMIItem);
    if (!inner || !outer) return;

    // Owning 9 with room for 4 loads 4, and the row then shows a reserve of 5.
    const int count = std::min(owned, outer->MaxCountInSlot);
    inner->Initialize(PMIItem, *_inventory, count);
    outer->Initialize(PMIItem, count);
    SaveData::SaveInt(GoodsName() + SaveKeys::EQUIPED_ITEM, count, true);
    PlayShopSound(EquipSound);
    UpdateAllButtonsState();
}

void PMIVendingItem::UnequipPMI() {
    if (!PMIItem) return;
    Unload(PMIItem);
    PlayShopSound(UnequipSound);
    UpdateAllButtonsState();
}

// Taken by value on purpose: `EquipPMI` passes the slot's own member, and the name is still needed
// for the key after that slot has been cleared.
void PMIVendingItem::Unload(Ref<game::PMIItem> pmi) {
    if (const auto inner = _inventory->GetSlotWithPMI(pmi)) inner->ClearSlot();
    if (const auto outer = _inventory->GetOuterPMISlotWithItem(pmi)) outer->ClearSlot();
    SaveData::RemoveKey(pmi->Name + SaveKeys::EQUIPED_ITEM);
}

int PMIVendingItem::GetEquippedPMICount(Ref<game::PMIItem> pmi) const {
    const auto outer = _inventory->GetOuterPMISlotWithItem(pmi);
    return outer ? outer->CountInSlot : 0;
}

void PMIVendingItem::UpdateAllButtonsState() {
    if (!PMIItem || !_inventory) return;
    for (const auto& row : _inventory->PMIVendingItems) {
        // A row without a template has nothing to ask the inventory about.
        if (!row->PMIItem) continue;
        SetButtonState(*row->EquipButton, _inventory->IsEquiped(row->PMIItem));
        row->ShowReserve(_inventory->GetEquipedPMICount(row->PMIItem) - GetEquippedPMICount(row->PMIItem));
    }
}

void PMIVendingItem::SetButtonState(Button& button, bool isEquiped) {
    ShowEquipState(button, LabelOf(button), isEquiped);
}

} // namespace game
