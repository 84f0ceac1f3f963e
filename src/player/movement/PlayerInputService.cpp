/*
 * Keeps track of which walk button is down and turns it into movement events: presses and releases
 * set two flags, and Tick raises a move event in each frame that finds one set. A press also feeds
 * that side's double-tap handler, whose events are passed on for dashing.
 */
#include "player/movement/PlayerInputService.h"

#include "engine/ui/Controls.h"
#include "player/vitals/PlayerStats.h"

namespace game {

namespace {

constexpr float DOUBLE_TAP_SECONDS = 0.3f;

} // namespace

PlayerInputService::PlayerInputService(TouchArea& leftButton, TouchArea& rightButton, const PlayerStats& stats)
    : _leftButtonTrigger(leftButton),
      _rightButtonTrigger(rightButton),
      _stats(stats),
      _leftTapHandler(DOUBLE_TAP_SECONDS, _stats->DashCooldown),
      _rightTapHandler(DOUBLE_TAP_SECONDS, _stats->DashCooldown) {
    _leftTapHandler.OnDoubleTap.Subscribe(*this, [this] { OnDoubleTapLeft.Raise(); });
    _rightTapHandler.OnDoubleTap.Subscribe(*this, [this] { OnDoubleTapRight.Raise(); });
    _leftButtonTrigger->OnPress.Subscribe(*this, [this] { Press(true); });
    _leftButtonTrigger->OnRelease.Subscribe(*this, [this] { Release(true); });
    _rightButtonTrigger->OnPress.Subscribe(*this, [this] { Press(false); });
    _rightButtonTrigger->OnRelease.Subscribe(*this, [this] { Release(false); });
}

void PlayerInputService::Tick() {
    if (_isLeftPressed)
        OnMoveLeft.Raise();
    else if (_isRightPressed)
        OnMoveRight.Raise();
}

void PlayerInputService::Press(bool left) {
    // Setting both flags in one go keeps them from being true together: with left held, pressing
    // right gives false and true, and Tick raises only OnMoveRight.
    _isLeftPressed = left;
    _isRightPressed = !left;
    (left ? OnMoveLeft : OnMoveRight).Raise();
    (left ? _leftTapHandler : _rightTapHandler).DetectDoubleTap();
}

void PlayerInputService::Release(bool left) {
    (left ? _isLeftPressed : _isRightPressed) = false;
    OnMoveStop.Raise();
}

} // namespace game
