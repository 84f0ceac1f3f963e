#pragma once

#include "engine/scene/Container.h"
#include "player/movement/DoubleTapHandler.h"
#include "player/movement/IPlayerInputService.h"

namespace game {

class PlayerStats;

/// Turns the two walk buttons into walking and dashing. Of two that are held, the one pressed last counts.
class PlayerInputService final : public Tracked, public IPlayerInputService, public ITickable {
public:
    PlayerInputService(TouchArea& leftButton, TouchArea& rightButton, const PlayerStats& stats);

    void Tick() override;

private:
    void Press(bool left);
    void Release(bool left);

    Ref<TouchArea> _leftButtonTrigger;
    Ref<TouchArea> _rightButtonTrigger;
    Ref<const PlayerStats> _stats;
    DoubleTapHandler _leftTapHandler;
    DoubleTapHandler _rightTapHandler;
    bool _isLeftPressed = false;
    bool _isRightPressed = false;
};

} // namespace game
