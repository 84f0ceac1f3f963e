#pragma once

#include "core/Game.h"

namespace game {

class PlayerBuffController;

/// Adds the scene's `AdminCmds`, and the developers' panel for it, which can be opened in a debug run only.
void BuildDebugPanel(PlayerBuffController& buffs, Text& pieceCountText);

} // namespace game
