#pragma once

#include "inventory/window/StackSlot.h"

namespace game {

/// A stack of one consumable, no higher than the quick bar allows.
class PMISlot final : public StackSlot {
public:
    Ref<Text> PmiCountText;

    Ref<game::PMIItem> PMIItem;

    using InventorySlot::Initialize;
    void Initialize(Ref<game::PMIItem> item, InventoryPresenter& inventory, int count) override;
    void ClearSlot() override;

private:
    Text& CountLabel() const override { return *PmiCountText; }
};

} // namespace game
