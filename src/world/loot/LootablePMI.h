#pragma once

#include "world/loot/LootableItem.h"

namespace game {

class InventoryPresenter;
class PMIItem;

/// Consumables of one kind.
class LootablePMI final : public LootableItem {
public:
    Ref<PMIItem> PMIitem;
    /// One is used at each contact, and none is stored.
    bool IntantUse = false;

    Task<> CollectAsync(Ref<ShopPresenter> presenter, int count, CancelSource tokenSource) override;

private:
    void EquipPMI(InventoryPresenter& inventory);
};

} // namespace game
