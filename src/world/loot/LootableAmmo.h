#pragma once

#include "world/loot/LootableItem.h"

namespace game {

class BulletModel;

/// Rounds to carry. What the armor has no room for is lost, all of it.
class LootableAmmo final : public LootableItem {
public:
    explicit LootableAmmo(BulletModel& ammoType);

    Task<> CollectAsync(Ref<ShopPresenter> presenter, int count, CancelSource tokenSource) override;
    std::string GetName(bool withoutSpaces) const override;

private:
    Ref<BulletModel> _ammoType;
};

} // namespace game
