#pragma once

#include <memory>
#include <string>
#include <string_view>

namespace engine {
class GameLoop;
}

/// What a desktop and a browser do differently. Not for the game.
namespace engine::host {

/// Where a browser finds this asset.
std::string AddressOfAsset(std::string_view path);

/// True where the host says how many pixels the window has and when it is hidden, as the page does; elsewhere SDL does.
bool RulesWindow();

/// Runs a frame for each picture on the display, until the window is closed; false when the game could not go on. In a
/// browser this returns at once and the frames follow.
bool Run(std::unique_ptr<GameLoop> loop);

} // namespace engine::host
