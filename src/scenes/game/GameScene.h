#pragma once

#include "core/Game.h"

namespace game {

/// The scene in which the game is played. It is built anew for every floor and every retry.
void BuildGameScene(Container& container);

} // namespace game
