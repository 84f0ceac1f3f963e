/*
 * Input events set the walking flags and the facing; Tick reads them each frame, turns and moves
 * the player, then lets his tiredness fall. A dash runs beside this as a coroutine that sets the
 * body's velocity, switches zombie contact off for its length and shuts out further dashes through
 * _mayDash. Model->CanMove gates walking and the start of a dash, but not one already under way.
 */
#include "player/movement/PlayerMovementPresenter.h"

#include "engine/physics/Body.h"
#include "engine/physics/Physics.h"
#include "player/buffs/PlayerBuffController.h"
#include "player/hud/PlayerStatsView.h"
#include "player/movement/IPlayerInputService.h"
#include "player/movement/PlayerAnimationView.h"
#include "player/vitals/PlayerModel.h"

namespace game {

namespace {

constexpr float TOP_SPEED = 15;
/// A dash lasts until the drag has left a tenth of its speed: ln 10 over the drag.
constexpr float DASH_DECAY = 2.3f;
constexpr float DRAGLESS_DASH_SECONDS = 0.2f;
/// The end of a long cool-down is left to the double tap's own.
constexpr float COOLDOWN_LEAD = 1;

float SpeedMultiplier() {
    return PlayerBuffController::Instance()->PlayerSpeedMultiplier;
}

} // namespace

PlayerMovementPresenter::PlayerMovementPresenter(Body& body, PlayerAnimationView& animationView,
                                                 PlayerStatsView& statsView, PlayerModel& model,
                                                 IPlayerInputService& inputService)
    : AnimationView(animationView),
      StatsView(statsView),
      Model(model),
      _body(body),
      _inputService(inputService),
      playerLayer(Physics::LayerNamed("Player")),
      enemyColliderLayer(Physics::LayerNamed("Zombie/NonBulletCollider")) {
    _inputService.OnMoveLeft.Subscribe(*this, [this] { StartWalking(-1); });
    _inputService.OnMoveRight.Subscribe(*this, [this] { StartWalking(1); });
    _inputService.OnMoveStop.Subscribe(*this, &PlayerMovementPresenter::StopWalking);
    _inputService.OnDoubleTapLeft.Subscribe(*this, [this] { TryDash(-1); });
    _inputService.OnDoubleTapRight.Subscribe(*this, [this] { TryDash(1); });
}

void PlayerMovementPresenter::StartWalking(float directionX) {
    if (Model->CanMove) {
        // Both are set together, so a turn from left to right can't leave the old side true.
        _isMovingLeft = directionX < 0;
        _isMovingRight = directionX > 0;
        AnimationView->SetDirection({directionX, 0});
    } else if (Model->UseMeleeWeapon) {
        // This is how the combo learns that he wants to walk on.
        AnimationView->SetMovementSpeed(
            ToInt(std::abs(AnimationView->Direction.x * Model->Stats->MoveSpeed * SpeedMultiplier())));
    }
}

void PlayerMovementPresenter::StopWalking() {
    _isMovingLeft = _isMovingRight = false;
    // `Move` does not run during a strike, and the combo would take him for walking still.
    if (Model->UseMeleeWeapon) AnimationView->SetMovementSpeed(0);
}

void PlayerMovementPresenter::TryDash(float directionX) {
    if (Model->CanMove) Dash({directionX, 0}).Forget();
}

void PlayerMovementPresenter::Tick() {
    _movementDirection = {_isMovingLeft ? -1 : _isMovingRight ? 1 : 0, 0};
    // He looks the way that he would shoot, even after a tap too short to move him.
    if (Model->Stats->CanRotate && !Model->Died) UpdateCharacterDirection(AnimationView->Direction.x);
    Move(_movementDirection.x);
    StatsView->ReduceTiredness(Time::Delta() * StatsView->TirednessReducePower, true);
}

void PlayerMovementPresenter::UpdateCharacterDirection(float directionX) {
    if (directionX != 0) AnimationView->FlipCharacter(directionX > 0);
}

void PlayerMovementPresenter::Move(float directionX) {
    if (!Model->CanMove) return;
    const float pace = Model->Stats->MoveSpeed * SpeedMultiplier();
    // With directionX at 1 or -1 it is TOP_SPEED that bites: a pace of 6 gives a limit of 12 and
    // stays 6, while a pace of 20 gives min(40, 15) and is cut to 15.
    const float limit = std::min(2 * pace, TOP_SPEED);
    const float clampedSpeed = std::min(std::max(pace * directionX, -limit), limit);
    // A NaN pace gets this far because std::min and std::max return their first argument when the
    // comparison is false.
    if (std::isnan(clampedSpeed)) {
        Log::Warning("clampedSpeed is NaN. Skipping movement.");
        return;
    }
    if (clampedSpeed != 0) _body->GetObject().Move({clampedSpeed * Time::Delta(), 0});
    // Runs for a directionX of 0 too, which is how the animation's speed falls back to 0 after
    // walking.
    AnimationView->SetMovementSpeed(std::abs(int(Model->Stats->MoveSpeed * directionX)));
}

Task<> PlayerMovementPresenter::Dash(Vec2 direction) {
    const float strength = Model->Stats->DashStrength, cooldown = Model->Stats->DashCooldown;
    // _mayDash is tested first, so a dash that the cool-down refuses never reaches AddTiredness.
    if (!_mayDash || !StatsView->AddTiredness(strength, false)) co_return;

    _mayDash = cooldown <= 0;
    // A drag of 10 gives 2.3 / 10 = 0.23 seconds. Without drag there is nothing to divide by,
    // hence the fixed time.
    const float seconds = _body->LinearDrag() > 0 ? DASH_DECAY / _body->LinearDrag() : DRAGLESS_DASH_SECONDS;
    _body->SetVelocity(direction * strength);
    PassThroughZombies(true);
    co_await Delay(seconds, _soruce.Token());
    PassThroughZombies(false);

    // A cool-down of 3 with a dash of 0.23 leaves 2.77, so this waits 1.77 more and dashing opens
    // 2 seconds after the start. A cool-down of 1 leaves 0.77 and opens as soon as the dash ends.
    if (const float rest = cooldown - seconds; rest >= COOLDOWN_LEAD)
        co_await Delay(rest - COOLDOWN_LEAD, _soruce.Token());
    _mayDash = true;
}

void PlayerMovementPresenter::PassThroughZombies(bool pass) const {
    Physics::IgnoreLayerCollision(playerLayer, enemyColliderLayer, pass);
}

} // namespace game
