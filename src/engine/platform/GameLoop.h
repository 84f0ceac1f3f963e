#pragma once

#include "engine/Application.h"
#include "engine/platform/Window.h"

namespace engine {

/// Runs an application in a window, with sound if there is a device, until the player closes it. `start` loads the
/// first scene. Whatever keeps the game from starting is thrown; a later scene that cannot be built is logged, and
/// gives false. On the page this returns as soon as the game runs.
bool RunInWindow(const WindowSettings& window, const ApplicationSettings& application,
                 const std::function<void()>& start);

} // namespace engine
