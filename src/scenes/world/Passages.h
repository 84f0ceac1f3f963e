#pragma once

#include "core/Game.h"
#include "engine/base/Data.h"

namespace game {

class CorridorPortal;
class LiftPortal;
class RoomPortal;

/// How far above the floor a lift's origin is.
inline constexpr float LIFT_HEIGHT = 1.4f;

/// The main lift goes down, and is shut until the first floor has been left.
LiftPortal& AddLift(Object& object, bool isMainLift);

// For the entries of a room's plan; `theme` is the kit of its theme.
CorridorPortal& PlaceCorridorPortal(Object& room, const Data& theme, const Data& plan);
RoomPortal& PlaceRoomPortal(Object& room, const Data& theme, const Data& plan);
void PlaceDuct(Object& room, const Data& plan);
void PlaceDoor(Object& room, const Data& plan);

} // namespace game
