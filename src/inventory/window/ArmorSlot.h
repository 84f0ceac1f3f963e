#pragma once

#include "inventory/window/InventorySlot.h"

namespace game {

/// Shows the worn armor, which sets the allowance for carried ammunition.
class ArmorSlot final : public InventorySlot {
public:
    Ref<Text> ArmorLevelText;

    using InventorySlot::Initialize;
    void Initialize(Ref<BaseItem> item, InventoryPresenter& inventory) override;
    void FinalizeInitialization(Ref<BaseItem> item, InventoryPresenter& inventory) { Initialize(item); }
    void ClearSlot() override;
};

} // namespace game
