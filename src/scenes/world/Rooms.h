#pragma once

#include "core/Game.h"
#include "engine/base/Data.h"

namespace game {

/// Makes `room` the room of this plan, with all in it but its portals. `theme` is the kit of its theme.
void BuildRoom(Object& room, const Data& theme, const Data& plan);

/// Registers "Corridors/<name>" for each plan in `data/places/corridors`.
void RegisterCorridors();

} // namespace game
