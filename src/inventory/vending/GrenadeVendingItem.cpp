/*
 * Sells grenades and moves them between the reserve, an inner slot of the inventory and the outer
 * slot of the quick bar. Buying only adds to the reserve; the equip button fills both slots and
 * saves the count, and `Unload` undoes all three. Since equipping one kind can push out another,
 * the buttons and reserves of all grenade rows are refreshed together afterwards.
 */
#include "inventory/vending/GrenadeVendingItem.h"

#include "core/SaveData.h"
#include "core/SaveKeys.h"
#include "engine/ui/Controls.h"
#include "inventory/InventoryPresenter.h"
#include "inventory/Labels.h"
#include "inventory/quickbar/ThrowingOuterSlot.h"
#include "inventory/window/GrenadeSlot.h"
#include "player/weapons/BaseGrenade.h"

namespace game {

const std::string& GrenadeVendingItem::GoodsName() const {
    return GrenadeModel->Name;
}

void GrenadeVendingItem::BuyItem() {
    if (!PayForPack()) return;
    _inventory->AddGrenade(GrenadeModel, BuyItemCount);
    UpdateUI();
}

void GrenadeVendingItem::UpdateItemCount() {
    Refill(GoodsName());
    VendingItem::UpdateUI();
}

void GrenadeVendingItem::UpdateUI() {
    VendingItem::UpdateUI();
    // The choice is made at the click, not at the binding, so the button does the right thing
    // after another row has changed what is equipped.
    EquipButton->OnClick.Rebind(*this,
                                [this] { _inventory->IsEquiped(GrenadeModel) ? UnequipGrenade() : EquipGrenade(); });
    ShowOwnState();
}

void GrenadeVendingItem::EquipGrenade() {
    const auto outer = _inventory->GetOuterGrenadeSlot();
    if (!outer || !GrenadeModel) return;
    // Owning 7 with room for 5 loads 5. Owning none ends here, before a loaded slot is emptied for
    // nothing.
    const int count = std::min(_inventory->GetGrenadeCount(GrenadeModel), outer->MaxCountInSlot);
    if (count <= 0) return;

    // An empty slot is preferred. When there is none, the first loaded one is emptied and used
    // again, unless its object is inactive.
    auto inner = _inventory->GetFirstEmptyGrenadeSlot();
    if (!inner) {
        inner = _inventory->GetFirstSlotWithGrenade();
        if (!inner || !inner->GetObject().ActiveSelf()) return;
        Unload(*inner);
    }
    inner->Initialize(GrenadeModel, *_inventory, count);
    outer->Initialize(GrenadeModel, count);
    // Saved under the same key that `Unload` removes, so the two must change together.
    SaveData::SaveInt(GoodsName() + SaveKeys::EQUIPED_ITEM, count, true);
    UpdateAllButtonsState();
}

void GrenadeVendingItem::UnequipGrenade() {
    const auto inner = _inventory->GetSlotWithGrenade(GrenadeModel);
    if (!inner || !_inventory->GetOuterGrenadeSlot()) return;
    Unload(*inner);
    UpdateAllButtonsState();
}

// Needs an outer slot, which both callers test for. The outer slot is cleared only if it holds
// this kind, and the inner one goes last because the lines before still read its `GrenadeItem`.
void GrenadeVendingItem::Unload(GrenadeSlot& slot) {
    if (const auto outer = _inventory->GetOuterGrenadeSlot(); outer->Holds(*slot.GrenadeItem)) outer->ClearSlot();
    SaveData::RemoveKey(slot.GrenadeItem->Name + SaveKeys::EQUIPED_ITEM);
    slot.ClearSlot();
}

int GrenadeVendingItem::GetEquippedGrenadeCount() const {
    const auto outer = _inventory->GetOuterGrenadeSlot();
    return outer && GrenadeModel && outer->Holds(*GrenadeModel) ? outer->CountInSlot : 0;
}

// Reaches every row, because the kind that was pushed out belongs to another one.
void GrenadeVendingItem::UpdateAllButtonsState() {
    if (!GrenadeModel || !_inventory) return;
    for (const auto& row : _inventory->GrenadeVendingItems) row->ShowOwnState();
}

void GrenadeVendingItem::ChangeAllButtonsState() {
    for (const auto& row : _inventory->GrenadeVendingItems) SetButtonState(*row->EquipButton, false);
    ShowOwnState();
}

void GrenadeVendingItem::ShowOwnState() {
    SetButtonState(*EquipButton, _inventory->IsEquiped(GrenadeModel));
    // Shows what is left outside the quick bar: 7 owned with 5 loaded gives 2.
    ShowReserve(_inventory->GetGrenadeCount(GrenadeModel) - GetEquippedGrenadeCount());
}

void GrenadeVendingItem::SetButtonState(Button& button, bool isEquiped) {
    ShowEquipState(button, LabelOf(button), isEquiped);
}

} // namespace game
