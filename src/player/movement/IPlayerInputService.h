#pragma once

#include "core/Game.h"

namespace game {

/// What the player asks of his legs.
class IPlayerInputService {
public:
    /// These two come every frame while a walk button is held.
    Event<> OnMoveLeft;
    Event<> OnMoveRight;
    Event<> OnMoveStop;
    Event<> OnDoubleTapLeft;
    Event<> OnDoubleTapRight;

    virtual ~IPlayerInputService() = default;
};

} // namespace game
