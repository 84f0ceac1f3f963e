/*
 * Compares each tap with the one before and raises the event when the gap is short enough and the
 * cool-down is over.
 */
#include "player/movement/DoubleTapHandler.h"

namespace game {

bool DoubleTapHandler::DetectDoubleTap() {
    const double now = Time::Now();
    if (now - _lastTapTime > _doubleTapTime || !IsDashAvailable()) {
        _lastTapTime = now;
        return false;
    }
    // Forgets the pair, so that a third quick tap counts as a first one.
    _lastTapTime = 0;
    _lastDashTime = now;
    OnDoubleTap.Raise();
    return true;
}

} // namespace game
