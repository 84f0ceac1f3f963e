#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace game {

/// What a running timer keeps in the store, so that it can go on counting while the game is closed.
struct TimerRecord {
    /// In steps of 100 ns since the year 1 began, UTC.
    std::int64_t WrittenAt = 0;
    float Duration = 0;
    /// Seconds that were left at `WrittenAt`.
    float Remaining = 0;

    static TimerRecord Now(float duration, float remaining);
    /// None for a text that is no record.
    static std::optional<TimerRecord> Parse(std::string_view text);
    std::string Text(std::string_view key) const;

    /// What the wall clock has left of `Remaining`: never below 0, and never more than it, even after the clock was set
    /// back.
    float RemainingNow() const;
};

} // namespace game
