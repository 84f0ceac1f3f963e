#pragma once

#include <functional>
#include <string>
#include <string_view>

/// What a desktop and a browser do differently. Not for the game.
namespace engine::host {

/// Where a browser finds this asset.
std::string AddressOfAsset(std::string_view path);

/// Calls `frame` once for each picture on the display, until it returns false. In a browser this returns at once and
/// the calls follow, so `frame` has to own all that it uses.
void RunLoop(std::function<bool()> frame);
/// Leaves the processor alone for that long, if it is above 0. A browser paces the frames itself.
void Rest(float seconds);

} // namespace engine::host
