#pragma once

#include "core/Game.h"
#include "engine/base/Data.h"

namespace game {

/// Registers "Zombies/<kind>" for each kind of `data/zombies.json`.
void RegisterZombies();

/// For an entry of a room's plan. Its zombies become children of `zombies`.
void PlaceSpawner(Object& room, Object& zombies, const Data& plan);

} // namespace game
