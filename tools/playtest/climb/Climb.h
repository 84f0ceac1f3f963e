#pragma once

#include <string>

namespace playtest {

struct ClimbOptions {
    /// The floor to reach.
    int to = 100;
    /// False: he buys nothing and only has repaired what he finds. Then it is a failure if he reaches `to`.
    bool shops = true;
    /// Above 0: he starts on this floor with no coins, no rounds and only broken weapons, and has to beat any one
    /// floor.
    int ruinedOn = 0;
    /// Where to write a picture of whatever stopped him.
    std::string picture;

    bool ShouldArrive() const { return shops || ruinedOn > 0; }
};

} // namespace playtest
