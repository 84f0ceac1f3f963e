#include "player/movement/PlayerInputService.h"

#include "engine/ui/Controls.h"
#include "player/vitals/PlayerStats.h"

namespace game {

namespace {

constexpr float DOUBLE_TAP_SECONDS = 0.3f;

} // namespace

PlayerInputService::PlayerInputService(TouchArea& leftButton, TouchArea& rightButton, const PlayerStats& stats)
    : _leftTapHandler(DOUBLE_TAP_SECONDS, stats.DashCooldown),
      _rightTapHandler(DOUBLE_TAP_SECONDS, stats.DashCooldown) {
    _leftTapHandler.OnDoubleTap.Subscribe(*this, [this] { OnDoubleTapLeft.Raise(); });
    _rightTapHandler.OnDoubleTap.Subscribe(*this, [this] { OnDoubleTapRight.Raise(); });
    leftButton.OnPress.Subscribe(*this, [this] { Press(true); });
    leftButton.OnRelease.Subscribe(*this, [this] { Release(true); });
    rightButton.OnPress.Subscribe(*this, [this] { Press(false); });
    rightButton.OnRelease.Subscribe(*this, [this] { Release(false); });
}

void PlayerInputService::Tick() {
    if (_isLeftPressed)
        OnMoveLeft.Raise();
    else if (_isRightPressed)
        OnMoveRight.Raise();
}

void PlayerInputService::Press(bool left) {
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
