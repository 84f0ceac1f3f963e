#pragma once

#include "core/Game.h"
#include "engine/base/Data.h"

namespace game {

/// Makes `room` the room of this plan, with all in it but its portals. `theme` is the kit of its theme.
void BuildRoom(Object& room, const Data& theme, const Data& plan);

/// Keeps the pictures of the theme that `name` names ready for as long as `place` is in the scene. A theme's pictures
/// are the folder of its name.
void HoldThemePictures(Object& place, const Data& name);

/// Registers "Corridors/<name>" for each plan in `data/places/corridors`.
void RegisterCorridors();

} // namespace game
