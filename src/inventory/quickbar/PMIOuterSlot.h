#pragma once

#include "inventory/quickbar/OuterSlot.h"

namespace game {

class PMIItem;

/// A quick-bar slot for a stack of one consumable.
class PMIOuterSlot final : public OuterSlot {
public:
    /// On an object of its own, which is hidden at 0.
    Ref<Text> CountText;
    /// May be unset; nothing writes it.
    Ref<Text> BuffTimeText;

    Ref<PMIItem> pmiItem;
    int CountInSlot = 0;
    /// From the worn armor.
    int MaxCountInSlot = 0;

    void Initialize(Ref<PMIItem> pmi, int count);
    /// Kept within the limit.
    void SetCountInSlot(int count);
    void AddCount(int amount) { SetCountInSlot(CountInSlot + amount); }
    void AddToCountInSlot(int count);
    /// Does not trim the stack.
    void UpdateMaxCountInSlot(int count);
    void ReduceCountInSlot(int amount);
    void ClearSlot() override;
    /// Whether the consumable took effect. The count is the caller's to lower.
    bool Use();
};

} // namespace game
