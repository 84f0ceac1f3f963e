#pragma once

#include "core/Game.h"

// What doors and portals have in common.

namespace game {

class PlayerCollisionZone;

inline constexpr const char* INTERACT_LABEL = "Press to interact";

/// Uses up the player's keycard. Without one it is false, and the keycard's picture flashes.
bool SpendKeycard(const PlayerCollisionZone& player);

} // namespace game
