#pragma once

#include <fmt/core.h>

#include <string>

namespace game {

/// How large the floors from `MinStage` to `MaxStage` are. All bounds are included, and chances run from 0 to 1.
struct CorridorSpawnConfig {
    int MinStage = 0;
    int MaxStage = 0;
    /// Side corridors, and the chance of each beyond the least.
    int MinClosedCorridorsPerLevel = 0;
    int MaxClosedCorridorsPerLevel = 0;
    float ClosedCorridorChance = 0;
    /// The same for the main corridors after the first.
    int MinAdditionalCorridorsPerLevel = 0;
    int MaxAdditionalCorridorsPerLevel = 0;
    float AdditionalCorridorChance = 0;

    std::string Name() const { return fmt::format("Stage {0} - {1}", MinStage, MaxStage); }
};

} // namespace game
