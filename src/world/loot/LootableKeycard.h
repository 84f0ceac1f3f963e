#pragma once

#include "world/loot/LootableItem.h"

namespace game {

/// The player carries one at a time.
class LootableKeycard final : public LootableItem {
public:
    Task<> CollectAsync(Ref<ShopPresenter> presenter, int count, CancelSource tokenSource) override;
};

} // namespace game
