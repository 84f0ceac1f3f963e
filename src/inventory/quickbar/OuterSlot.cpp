/*
 * Sets a slot's item and icon together and works out from the locks whether its button responds.
 * An emptied weapon slot holds `DefaultItem`, not null.
 */
#include "inventory/quickbar/OuterSlot.h"

#include "engine/ui/Controls.h"
#include "engine/ui/Text.h"
#include "player/items/DefaultItem.h"

namespace game {

void OuterSlot::Initialize(Ref<BaseItem> item) {
    Item = item;
    SlotIcon->Sprite = item->Sprite;
}

void OuterSlot::Initialize(Ref<BaseItem> item, std::function<void()> action) {
    Initialize(item);
    SlotButton->OnClick.Subscribe(*this, std::move(action));
}

void OuterSlot::ClearSlot() {
    Initialize(DefaultItem);
}

void OuterSlot::Lock(SlotLock lock, bool locked) {
    // Each lock is one bit: `Attack` and `Reload` together make 3, and lifting `Attack` leaves 2,
    // so the button stays off.
    if (locked)
        _locks |= std::uint8_t(lock);
    else
        _locks &= ~std::uint8_t(lock);
    SlotButton->Interactable = _locks == 0;
}

void OuterSlot::ShowEmptyStack(Text& label) {
    SlotIcon->Sprite = DefaultItem->Sprite;
    label.SetText("");
}

void OuterSlot::ShowCount(Text& label, int count) {
    label.GetObject().SetActive(count > 0);
    label.SetText(std::to_string(count));
}

} // namespace game
