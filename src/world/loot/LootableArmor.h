#pragma once

#include "world/loot/LootableItem.h"

namespace game {

/// An armor, which changes places with the one that is worn.
class LootableArmor final : public LootableItem {
public:
    /// Whoever drops it sets this.
    float CurrentDurability = 0;

    /// As containers and zombies drop it: at the defense of its shop item's level.
    void MakeNew(const ShopPresenter& shop);

    Task<> CollectAsync(Ref<ShopPresenter> presenter, int count, CancelSource tokenSource) override;

private:
    /// Of the armor that was taken off.
    float savedDurability = 0;
    /// While the worn armor's pick-up is loading: a second tap then would drop that armor twice.
    bool _isSwapping = false;
};

} // namespace game
