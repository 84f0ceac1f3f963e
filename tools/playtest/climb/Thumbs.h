#pragma once

#include "playtest/Playthrough.h"
#include "playtest/climb/Senses.h"

#include <random>

namespace playtest::climb {

/// Thrown by any wait in which the hero dies.
struct HeroDied {};

/// All that the bot can do. The left thumb works the walk buttons; the right one works everything else, one control at
/// a time, and needs a moment to get from one to the next.
class Thumbs {
public:
    Thumbs(Playthrough& game, const Senses& senses);

    void Wait(float seconds);
    /// False when the time ran out first.
    bool WaitUntil(const std::function<bool()>& condition, float mostSeconds);
    /// The time that passes between seeing something and acting on it.
    float ReactionSeconds();
    /// Chance of the bot's own, which leaves the game's alone.
    bool Chance(float share);

    /// Holds the button of that side, or with 0 none.
    void Walk(int side);
    void Face(int side);
    /// The thumb stays on the button afterwards.
    void Dash(int side);

    /// Moves the right thumb over a control.
    void ReachFor(const Object& control);
    void HoldFire(bool held);
    void TapFire();
    void Tap(const Object& control);
    void Tap(const Component& control) { Tap(control.GetObject()); }
    void Tap(std::string_view name) { Tap(FindNamed(name)); }
    /// Until `done`, or for at most that long.
    void Hold(const Object& control, const std::function<bool()>& done, float mostSeconds);
    void SlideToEnd(std::string_view slider);

    void LetGo();
    /// Sits out an advertisement, if one comes up.
    void WatchAdvertisement();

private:
    void PressWalk(int side);
    void MindDeath() const;

    Playthrough& _game;
    const Senses& _senses;
    std::minstd_rand _chance;
    Ref<Object> _walkLeft, _walkRight, _fire;
    Ref<const Object> _underRightThumb;
    int _walking = 0;
    bool _firing = false;
    int _lastSidePressed = 0;
    double _lastWalkPress = 0;
};

} // namespace playtest::climb
