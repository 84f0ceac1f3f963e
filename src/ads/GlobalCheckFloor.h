#pragma once

/// Shows an interstitial at every third floor change, or at the first one after that for which one is ready.
namespace game::GlobalCheckFloor {

inline constexpr int MaxCount = 3;

void UpdateFloor();

} // namespace game::GlobalCheckFloor
