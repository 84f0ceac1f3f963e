#pragma once

#include <chrono>
#include <cstdint>
#include <functional>

namespace engine {

/// What `Time` reads, and only the application writes.
struct Clock {
    float Delta = 0;
    float RealDelta = 0;
    float UncappedDelta = 0;
    float Scale = 1;
    double Now = 0;
    double RealNow = 0;
    std::int64_t Frame = 0;
    std::int64_t Step = 0;
    /// Wall-clock seconds in the background, in all.
    double Background = 0;
    bool GamePaused = false;
    std::function<std::chrono::system_clock::time_point()> Wall;
};

} // namespace engine
