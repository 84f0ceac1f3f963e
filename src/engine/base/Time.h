#pragma once

#include <chrono>
#include <cstdint>

namespace engine::Time {

/// Seconds in a physics step.
inline constexpr float STEP = 1.0f / 50;
/// A longer frame counts as this many seconds.
inline constexpr float LONGEST_FRAME = 0.1f;

/// Scaled seconds of this frame, or of the step inside a physics step. 0 while the game is paused.
float Delta();
/// Scaled seconds since the application started.
double Now();
/// Seconds of this frame, whatever the scale and the pause.
float RealDelta();
/// How long this frame really was, even beyond `LONGEST_FRAME`.
float UncappedDelta();
double RealNow();
std::int64_t FrameCount();

float Scale();
void SetScale(float scale);

/// The date, from the clock that the application was handed.
std::chrono::system_clock::time_point WallClock();
/// Seconds of the wall clock that the application has spent in the background, where no frames run, since it started. A
/// clock set back meanwhile takes nothing away.
double BackgroundSeconds();

} // namespace engine::Time
