/*
 * Tags advertisement requests and events by kind, in one byte.
 */
#pragma once

#include <cstdint>

namespace game {

enum class AdType : std::uint8_t { Reward = 0, Interstitial = 1, Banner = 2, None = 255 };

} // namespace game
