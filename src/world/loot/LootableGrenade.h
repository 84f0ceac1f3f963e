#pragma once

#include "world/loot/LootableItem.h"

namespace game {

/// Grenades of one type. Those that do not fit into the slot stay lying.
class LootableGrenade final : public LootableItem {
public:
    int GrenadeCount() const { return _grenadeCount; }
    void SetGrenadeCount(int count) { _grenadeCount = std::max(count, 0); }

    /// A count above 0 is the number of grenades.
    void SetCount(int count) override;
    Task<> CollectAsync(Ref<ShopPresenter> presenter, int count, CancelSource tokenSource) override;

private:
    int _grenadeCount = 1;
};

} // namespace game
