#pragma once

#include "core/Game.h"

namespace game {

/// Recognises two quick taps on one button, no more often than a cool-down allows.
class DoubleTapHandler {
public:
    DoubleTapHandler(float doubleTapTime, float cooldownTime)
        : _doubleTapTime(doubleTapTime), _cooldownTime(cooldownTime) {}

    Event<> OnDoubleTap;

    /// Call with every tap.
    bool DetectDoubleTap();
    bool IsDashAvailable() const { return Time::Now() - _lastDashTime >= _cooldownTime; }

private:
    float _doubleTapTime;
    float _cooldownTime;
    double _lastTapTime = 0;
    double _lastDashTime = 0;
};

} // namespace game
