#pragma once

#include "core/Game.h"

namespace game {

class CorridorPortal;
class LiftPortal;

enum class CorridorType { None, Shop, Prison, WalkPrison, Slum, Tech };

/// The root of a corridor with its rooms, or of the shop.
struct Corridor final : Component {
    /// It opens a floor, and is used for nothing else.
    bool IsStartingCorridor = false;
    /// A side corridor, which lies behind a keycard portal.
    bool IsClosedCorridor = false;
    Ref<CorridorPortal> StartCorridorPortal;
    Ref<CorridorPortal> EndCorridorPortal;

    // Only in the shop: where the floor's end lift arrives, and the way into the floor.
    Ref<LiftPortal> ShopLift;
    Ref<LiftPortal> LevelLift;
};

} // namespace game
