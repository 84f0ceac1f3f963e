/*
 * Keeps the count of a stack of consumables in step with its label. `Use` does not lower the
 * count; `ReduceCountInSlot` does, and empties the slot at 0.
 */
#include "inventory/quickbar/PMIOuterSlot.h"

#include "engine/ui/Image.h"
#include "player/buffs/PMIItem.h"

namespace game {

void PMIOuterSlot::Initialize(Ref<PMIItem> pmi, int count) {
    pmiItem = pmi;
    SlotIcon->Sprite = pmi->Sprite;
    SetCountInSlot(count);
}

void PMIOuterSlot::SetCountInSlot(int count) {
    // With a limit of 3, a count of 5 becomes 3. The limit starts at 0, so it must be set before
    // the stack.
    CountInSlot = std::clamp(count, 0, MaxCountInSlot);
    ShowCount(*CountText, CountInSlot);
}

void PMIOuterSlot::AddToCountInSlot(int count) {
    if (count > 0) AddCount(count);
}

void PMIOuterSlot::UpdateMaxCountInSlot(int count) {
    if (count >= 0) MaxCountInSlot = count;
}

void PMIOuterSlot::ReduceCountInSlot(int amount) {
    CountInSlot = std::max(CountInSlot - amount, 0);
    ShowCount(*CountText, CountInSlot);
    if (CountInSlot == 0) ClearSlot();
}

void PMIOuterSlot::ClearSlot() {
    pmiItem = nullptr;
    ShowEmptyStack(*CountText);
}

bool PMIOuterSlot::Use() {
    if (pmiItem) return pmiItem->Use();
    Log::Info("PMI is null!");
    return false;
}

} // namespace game
