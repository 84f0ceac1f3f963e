/*
 * Opens and closes the inventory window, decides which parts of it respond to touch, and shows
 * coins and carried weight. Opening and closing, whether by button, by call or after a delay, go
 * through `InventorySetActive`, which cancels a pending switch, makes all regions touchable and
 * then raises the event.
 */
#include "inventory/window/InventoryView.h"

#include "core/SaveData.h"
#include "core/SaveKeys.h"
#include "core/TweenAnimationManager.h"
#include "engine/ui/Controls.h"
#include "engine/ui/Text.h"
#include "inventory/Labels.h"
#include "inventory/window/AmmoTypeSlot.h"

namespace game {

InventoryView::InventoryView(Parts parts)
    : _inventoryTransform(parts.window),
      _inventoryOpenButton(parts.openButton),
      _inventoryCloseButton(parts.closeButton),
      _coinsText(parts.coinsText),
      _outerCoinsText(parts.outerCoinsText),
      _occupiedAmmoCountInInventoryText(parts.occupiedAmmoText),
      _canvasGroups(std::move(parts.canvasGroups)) {}

void InventoryView::OnEnable() {
    _inventoryOpenButton->OnClick.Subscribe(*this, [this] { InventorySetActive(true); });
    _inventoryCloseButton->OnClick.Subscribe(*this, [this] { InventorySetActive(false); });
}

void InventoryView::OnDisable() {
    for (const auto& button : {_inventoryOpenButton, _inventoryCloseButton})
        if (button) button->OnClick.Clear();
    // Cancels a delayed switch, which would otherwise act on the window after this component is
    // disabled.
    _source.Renew();
}

void InventoryView::InventorySetActive(bool value) {
    // A close that is still pending was meant for the window as it was before.
    _source.Renew();
    _inventoryTransform->SetActive(value);
    // This undoes any narrower choice, so a caller that wants one region alone has to ask for it
    // after opening. The event comes last, so its listeners can do that too.
    ShowInventoryRegion(InventoryRegion::All);
    (value ? OnInventoryOpened : OnInventoryClosed).Raise();
}

Task<> InventoryView::SetActiveLater(bool value, float time) {
    co_await Delay(time, _source.Token());
    InventorySetActive(value);
}

// A group's index is its region's number: `Weapons` is 4, so it leaves only `_canvasGroups[4]`
// interactable. Unset groups are skipped.
void InventoryView::ShowInventoryRegion(InventoryRegion region) {
    for (int i = 0; i < int(_canvasGroups.size()); ++i)
        if (const auto& group = _canvasGroups[i])
            group->Interactable =
                region != InventoryRegion::None && (region == InventoryRegion::All || int(region) == i);
    OnRegionShown.Raise(region);
}

void InventoryView::UpdateCoinsUI(int allCoins) {
    _coinsText->SetText(std::to_string(allCoins));
    _outerCoinsText->SetText(std::to_string(allCoins));
    SaveData::SaveInt(SaveKeys::COINS, allCoins, true);
}

void InventoryView::UpdateAmmoCountInSlot(Ref<AmmoTypeSlot> ammoSlot, int count) {
    if (!ammoSlot || !ammoSlot->AmmoCountText) return;
    ammoSlot->AmmoCountText->GetObject().SetActive(true);
    ammoSlot->AmmoCountText->SetText(std::to_string(count));
}

void InventoryView::UpdateOccupiedAmmo(float equipedWeight, float globalWeight) {
    _occupiedAmmoCountInInventoryText->SetText(WeightText(equipedWeight, globalWeight));
}

void InventoryView::FlashCoins() {
    TweenAnimationManager::AnimateTextError(*_coinsText);
}

void InventoryView::FlashOccupiedAmmo() {
    FlashAmmoFigure(*_occupiedAmmoCountInInventoryText);
}

// Goes by `Id` and not by position; the result is null when no slot has 0.
Ref<InventorySlot> InventoryView::GetMainSlot() const {
    for (const auto& slot : InventorySlots)
        if (IsMainSlot(slot->Id)) return slot;
    return nullptr;
}

} // namespace game
