/*
 * Declares the pick-up whose count is added to the player's coins.
 */
#pragma once

#include "world/loot/LootableItem.h"

namespace game {

class LootableCoin final : public LootableItem {
public:
    Task<> CollectAsync(Ref<ShopPresenter> presenter, int count, CancelSource tokenSource) override;
};

} // namespace game
