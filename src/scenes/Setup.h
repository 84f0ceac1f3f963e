#pragma once

namespace game {

/// Tells the running application all that the game is made of: its physics layers, its templates and the scenes
/// "Startup" (0), "MainMenu" (1) and "Game" (2). It loads none of them.
void RegisterGame();

} // namespace game
