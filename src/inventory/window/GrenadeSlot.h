#pragma once

#include "inventory/window/StackSlot.h"

namespace game {

/// A stack of one kind of grenade. A tap loads it into the quick bar.
class GrenadeSlot final : public StackSlot {
public:
    Ref<Text> GrenadeCountText;

    Ref<BaseGrenade> GrenadeItem;

    using InventorySlot::Initialize;
    void Initialize(Ref<BaseGrenade> grenade, InventoryPresenter& inventory, int count) override;
    void ClearSlot() override;

private:
    Text& CountLabel() const override { return *GrenadeCountText; }
    void LoadIntoQuickBar(InventoryPresenter& inventory);
};

} // namespace game
