#pragma once

#include "core/Game.h"

namespace game {

/// The title screen, from `data/menu.json`.
void BuildMenuScene(Container& container);

} // namespace game
