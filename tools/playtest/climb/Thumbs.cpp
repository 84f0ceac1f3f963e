/*
 * Turns the bot's intentions into presses, taps and drags on the game's controls, at a human pace.
 * The left thumb's state is the side it holds and the last side pressed; the right thumb's is the
 * control beneath it and whether it fires. Reaching for another control ends the firing and costs
 * travel time. Waits made through WaitUntil end in HeroDied when the hero dies, so callers need
 * not test for it.
 */
#include "playtest/climb/Thumbs.h"

namespace playtest::climb {
namespace {

// In seconds.
constexpr float QUICKEST_REACTION = 0.2f;
constexpr float SLOWEST_REACTION = 0.35f;
constexpr float THUMB_TRAVEL = 0.25f;
/// A second press within this time would be a dash.
constexpr float DOUBLE_TAP = 0.35f;
constexpr float BETWEEN_DASH_TAPS = 0.07f;
constexpr float LONGEST_ADVERTISEMENT = 60;

/// In interface pixels.
constexpr float LONGEST_SLIDER = 500;

} // namespace

Thumbs::Thumbs(Playthrough& game, const Senses& senses)
    : _game(game),
      _senses(senses),
      _chance(std::uint32_t(game.Settings.seed + Time::FrameCount())),
      _walkLeft(FindNamed("WalkLeft")),
      _walkRight(FindNamed("WalkRight")),
      _fire(FindNamed("QuickBar/Fire")) {}

void Thumbs::MindDeath() const {
    if (_senses.IsDead()) throw HeroDied();
}

void Thumbs::Wait(float seconds) {
    WaitUntil([] { return false; }, seconds);
}

// Death also ends the inner wait, but MindDeath then throws, so a returned true means that the
// condition itself was met.
bool Thumbs::WaitUntil(const std::function<bool()>& condition, float mostSeconds) {
    const bool met = _game.WaitUntil([&] { return _senses.IsDead() || condition(); }, mostSeconds);
    MindDeath();
    return met;
}

float Thumbs::ReactionSeconds() {
    return Lerp(QUICKEST_REACTION, SLOWEST_REACTION, float(_chance()) / float(_chance.max()));
}

bool Thumbs::Chance(float share) {
    return float(_chance()) < share * float(_chance.max());
}

void Thumbs::PressWalk(int side) {
    MindDeath();
    _walking = _lastSidePressed = side;
    _lastWalkPress = Time::Now();
    _game.Press(side < 0 ? *_walkLeft : *_walkRight);
}

void Thumbs::Walk(int side) {
    if (side == _walking) return;
    if (_walking != 0) _game.Release(std::exchange(_walking, 0) < 0 ? _walkLeft : _walkRight);
    if (side == 0) return;
    // Pressing the same side again too soon would dash, so the rest of the double-tap time is
    // waited out.
    if (side == _lastSidePressed) WaitUntil([&] { return Time::Now() > _lastWalkPress + DOUBLE_TAP; }, DOUBLE_TAP);
    PressWalk(side);
}

void Thumbs::Face(int side) {
    if (_senses.Facing() != side) {
        HoldFire(false);
        Walk(side);
        WaitUntil([&] { return _senses.Facing() == side; }, 1);
    }
    Walk(0);
}

void Thumbs::Dash(int side) {
    Walk(0);
    Walk(side);
    Walk(0);
    Wait(BETWEEN_DASH_TAPS);
    // Calls PressWalk directly, because Walk would wait until the second press no longer counts as
    // a dash.
    PressWalk(side);
}

void Thumbs::ReachFor(const Object& control) {
    // Fire is under the same thumb, so it has to be released before the thumb moves on.
    if (&control != _fire.Get()) HoldFire(false);
    if (std::exchange(_underRightThumb, control).Get() != &control) Wait(THUMB_TRAVEL);
    MindDeath();
}

void Thumbs::HoldFire(bool held) {
    if (held == _firing) return;
    if (held) ReachFor(*_fire);
    _firing = held;
    if (held)
        _game.Press(*_fire);
    else
        _game.Release(_fire);
}

void Thumbs::TapFire() {
    HoldFire(false);
    Tap(*_fire);
}

void Thumbs::Tap(const Object& control) {
    ReachFor(control);
    _game.Tap(control);
}

void Thumbs::Hold(const Object& control, const std::function<bool()>& done, float mostSeconds) {
    const Ref<const Object> held = control;
    ReachFor(control);
    if (done()) return;
    _game.Press(control);
    // Waits through the game and not through this class's WaitUntil, which would throw on death
    // before the control is released.
    _game.WaitUntil([&] { return _senses.IsDead() || done(); }, mostSeconds);
    _game.Release(held);
}

void Thumbs::SlideToEnd(std::string_view slider) {
    _game.Drag(slider, {LONGEST_SLIDER, 0});
}

void Thumbs::LetGo() {
    Walk(0);
    HoldFire(false);
}

void Thumbs::WatchAdvertisement() {
    // Gives an advertisement time to pause the game. If none has by then, the wait below ends at
    // once.
    _game.Wait(THUMB_TRAVEL);
    const auto isOver = [] { return !Application::Current().IsGamePaused(); };
    if (!_game.WaitUntil(isOver, LONGEST_ADVERTISEMENT)) throw Failure("the advertisement does not end");
    _game.Wait(THUMB_TRAVEL);
}

} // namespace playtest::climb
