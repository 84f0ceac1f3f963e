#pragma once

#include "engine/base/Data.h"

#include <array>

namespace game {

/// What a spawner does on one floor.
struct StageBalance {
    /// The type keys of the kinds of zombie, which are also the names of a row's members. The weakest come first.
    static constexpr auto KINDS = std::to_array<std::string_view>(
        {"decayed", "casual", "girl", "cas_danger", "oldfighter", "cas_taff", "cop", "cop_armored", "metalskin", "robo",
         "jock", "bully", "jock_hardwired", "cyber_glitch"});

    int stage = 0;
    /// For each of `KINDS`: its percent chance in an endless spawner, its number in a batch.
    std::array<int, KINDS.size()> kinds{};
    /// Seconds between two zombies of an endless spawner, and the most that it keeps in play.
    int spawn_time = 0;
    int limit = 0;
    int pool = 0;

    /// Absent members are 0.
    static StageBalance Read(const engine::Data& row);
};

struct StageBalanceData {
    std::vector<StageBalance> stage_balance;
};

} // namespace game
