#pragma once

#include "core/Game.h"

namespace game {

class ShopPresenter;

/// The presenter through which pick-ups reach the player; false in a scene that has none.
Ref<ShopPresenter> SceneShop();

} // namespace game
