#pragma once

#include "engine/Application.h"
#include "engine/platform/Window.h"

namespace engine {

/// Runs an application in a window, with sound if there is a device, until the player closes it. `start` loads the
/// first scene. Whatever keeps the game from starting is thrown. On the page this returns as soon as the game runs.
void RunInWindow(const WindowSettings& window, const ApplicationSettings& application,
                 const std::function<void()>& start);

} // namespace engine
