#include "inventory/window/StackSlot.h"

#include "core/SaveData.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "inventory/InventoryPresenter.h"
#include "player/items/BaseItem.h"

#include <typeinfo>

namespace game {
namespace {

constexpr int HIGHEST_STACK = 1000;

} // namespace

void StackSlot::DisableAllOutlines(InventoryPresenter& inventory, bool allDisable) {
    for (const auto& slot : inventory.GetAllSlotsWithType<StackSlot>()) {
        const StackSlot& other = *slot;
        if (typeid(other) == typeid(*this)) other.Outline->GetObject().SetActive(&other == this && !allDisable);
    }
}

void StackSlot::UpdateCountInSlot(InventoryPresenter&, int amount) {
    SetCount(std::clamp(CountInSlot - amount, 0, HIGHEST_STACK));
    // Its own mark goes with the stack; another slot's stays, since it may be what the quick bar took up meanwhile.
    if (CountInSlot <= 0) ClearSlot();
}

void StackSlot::ClearSlot() {
    ItemImage->Sprite = DefaultItem->Sprite;
    // An empty slot is nobody's choice, so it loses the mark too.
    Outline->GetObject().SetActive(false);
    SetCount(0);
}

void StackSlot::Remember(const std::string& name) const {
    SaveData::SaveString(SaveKey(), name, true);
}

void StackSlot::Forget() const {
    SaveData::RemoveKey(SaveKey());
}

void StackSlot::SetCount(int count) {
    CountInSlot = count;
    CountLabel().SetText(std::to_string(count));
}

} // namespace game
