/*
 * Turns one row of balance data into a StageBalance by matching member names, so their order does
 * not matter and unknown names are skipped.
 */
#include "world/spawners/StageBalance.h"

namespace game {

StageBalance StageBalance::Read(const engine::Data& row) {
    StageBalance balance;
    for (const auto& [name, value] : row.Members()) {
        // `girl` is the third key, so its value lands in `kinds[2]`.
        if (const auto kind = std::find(KINDS.begin(), KINDS.end(), name); kind != KINDS.end())
            balance.kinds[kind - KINDS.begin()] = value.Int();
        else if (name == "stage")
            balance.stage = value.Int();
        else if (name == "spawn_time")
            balance.spawn_time = value.Int();
        else if (name == "limit")
            balance.limit = value.Int();
        else if (name == "pool")
            balance.pool = value.Int();
    }
    return balance;
}

} // namespace game
