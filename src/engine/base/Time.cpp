/*
 * Gives access to the application's one `Clock`, looked up anew on each call; only the scale can
 * be changed from here.
 */
#include "engine/base/Time.h"

#include "engine/base/AppState.h"
#include "engine/base/Clock.h"

#include <algorithm>

namespace engine::Time {

float Delta() {
    return AppState<Clock>().Delta;
}

double Now() {
    return AppState<Clock>().Now;
}

float RealDelta() {
    return AppState<Clock>().RealDelta;
}

float UncappedDelta() {
    return AppState<Clock>().UncappedDelta;
}

double RealNow() {
    return AppState<Clock>().RealNow;
}

std::int64_t FrameCount() {
    return AppState<Clock>().Frame;
}

float Scale() {
    return AppState<Clock>().Scale;
}

void SetScale(float scale) {
    // A negative scale becomes 0, and so does NaN, since `std::max` returns its first argument
    // when the comparison fails.
    AppState<Clock>().Scale = std::max(0.0f, scale);
}

std::chrono::system_clock::time_point WallClock() {
    const auto& wall = AppState<Clock>().Wall;
    // The system's clock serves when none was handed over.
    return wall ? wall() : std::chrono::system_clock::now();
}

double BackgroundSeconds() {
    return AppState<Clock>().Background;
}

} // namespace engine::Time
