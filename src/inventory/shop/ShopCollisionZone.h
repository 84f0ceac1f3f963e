#pragma once

#include "core/CollisionZone.h"

namespace game {

class ShopPresenter;

/// The place at the counter from which the shop can be opened.
class ShopCollisionZone final : public CollisionZone {
private:
    void Inject(Container& container) override;
    void OnEnable() override;
    void OnDisable() override;

    Ref<ShopPresenter> _presenter;
};

} // namespace game
