#pragma once

#include "core/Game.h"

namespace game {

/// Makes all that lasts as long as the game runs, and hands over to the main menu.
void BuildStartupScene(Container& container);

} // namespace game
