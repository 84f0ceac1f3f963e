#pragma once

#include "engine/scene/Container.h"
#include "scenes/game/Hud.h"
#include "scenes/inventory/InventoryScreens.h"

// The game scene's services. Each installer needs some of the other's, so both go into one container.

namespace game {

/// The timers, the inventory and the shop. The scene's items and vending rows have to be built already.
struct GameSceneInstaller {
    InventoryScreens Screens;

    void InstallBindings(Container& container) const;
};

/// The player's model, views and presenters.
struct PlayerInstaller {
    HeroParts Player;
    Hud Display;
    Ref<WeaponController> Weapons;

    void InstallBindings(Container& container) const;
};

} // namespace game
