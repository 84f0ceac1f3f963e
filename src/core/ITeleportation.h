#pragma once

#include "core/Game.h"

namespace game {

/// What a portal can move: the player and the zombies.
class ITeleportation {
public:
    /// Puts its object at `ArrivalPoint`.
    virtual void TeleportTo(const Object& destination, Vec2 offset) = 0;

    /// A portal's origin is two units above the floor, and an actor's is at its feet.
    static Vec2 ArrivalPoint(const Object& destination, Vec2 offset) {
        return destination.Position() + offset - Vec2{0, 2};
    }

protected:
    ~ITeleportation() = default;
};

} // namespace game
