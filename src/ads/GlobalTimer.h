#pragma once

#include "core/Game.h"

/// The cool-down of the shop's rewarded refresh. It runs on through scene loads, and is forgotten when the game closes.
namespace game::GlobalTimer {

/// False during the cool-down.
bool Value();
Event<bool>& OnChangeValue();
/// `time` is in minutes of scaled time.
void StartTimer(int time);

} // namespace game::GlobalTimer
