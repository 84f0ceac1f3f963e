#pragma once

#include "core/Game.h"

namespace game {

/// The groups of pictures that every floor shows, its shop room's among them. The other rooms add those of their
/// themes.
std::vector<std::string> FloorPictures();

/// The scene in which the game is played. It is built anew for every floor and every retry.
void BuildGameScene(Container& container);

} // namespace game
