#include "engine/physics/Body.h"
#include "engine/physics/Physics.h"
#include "player/buffs/PlayerBuffController.h"
#include "player/hud/PlayerStatsView.h"
#include "player/items/WeaponItem.h"
#include "player/movement/PlayerAnimationView.h"
#include "player/vitals/PlayerModel.h"
#include "player/weapons/MeeleWeaponCollizionZone.h"
#include "player/weapons/WeaponController.h"

namespace game {

namespace {

/// The time that a walking player has to lift his thumb before the strike begins.
constexpr float WALKING_GRACE_SECONDS = 0.1f;
constexpr float LUNGE_SECONDS = 0.1f;
constexpr float FOLLOW_THROUGH_SECONDS = 0.2f;
constexpr float WALK_AWAY_WINDOW_SECONDS = 0.1f;
constexpr float USUAL_STEP_BACK_SECONDS = 0.5f;
constexpr float STEP_BACK_EXTRA_SECONDS = 0.25f;
/// A player who is farther than this from the end of his step has been taken to another room.
constexpr float LONGEST_STEP = 10;
/// A player who is farther than this from where his strikes let him go has walked on.
constexpr float STOOD_STILL = 0.1f;

} // namespace

void WeaponController::Update() {
    if (!_isComboActive) return;
    _comboResetTimer += Time::Delta();
    if (_comboResetTimer < _comboResetTime) return;
    ResetCombo(true).Forget();
    PlayerModel->ResumeMove(false);
    PlayerModel->ResumeRotate();
}

Task<> WeaponController::TriggerAttack() {
    if (!HoldsMeleeWeapon() || !_playerStatsView->CanAddTirednessFromAction(Weapon->ItemStats->tiredness)) co_return;
    const bool isAuto = Weapon->IsAuto;
    if (isAuto) _isHolding = true;
    BufferStrike();
    if (View->IsMoving()) co_await Delay(WALKING_GRACE_SECONDS, _attackSource.Token());
    if (isAuto && _isExecutingBuffer) co_return;

    PlayerModel->StopMove(true);
    PlayerModel->StopRotate();
    _meeleWeaponCollizionZone->ResetHitCount();
    ExecuteBufferedAttacks().Forget();
}

void WeaponController::BufferStrike() {
    if (_attackBuffer >= MAX_BUFFER_SIZE) return;
    ++_attackBuffer;
    _meeleWeaponCollizionZone->ResetHitCount();
}

Task<> WeaponController::ExecuteBufferedAttacks() {
    if (_isExecutingBuffer) co_return;
    _isExecutingBuffer = true;
    const Finally release([this] {
        _isExecutingBuffer = false;
        if (_player) _releasedAt = _player->GetObject().Position();
        PlayerModel->ResumeMove(false);
        PlayerModel->ResumeRotate();
        LockOuterSlots(false, false);
    });
    try {
        // Let go between two strikes, the control leaves the combo open for the next press or the idle time to close.
        bool ended = false;
        while (_isHolding || _attackBuffer > 0) {
            if (!HoldsMeleeWeapon() || Weapon->IsBroken() || PlayerModel->Died) {
                ended = _isComboActive || _attackBuffer > 0;
                break;
            }
            if (!_playerStatsView->CanAddTirednessFromAction(Weapon->ItemStats->tiredness)) {
                Log::Info("Усталость достигла максимума, прерываем комбо");
                ended = true;
                break;
            }
            if (CanPerformAttack()) {
                if (_attackBuffer > 0 && !co_await Strike()) {
                    ended = true;
                    break;
                }
                if (_isHolding) BufferStrike();
            }
            co_await NextFrame(_attackSource.Token());
        }
        if (ended) co_await ResetCombo();
    } catch (const Cancelled&) {
        Log::Info("ExecuteBufferedAttacks was cancelled");
    }
}

Task<bool> WeaponController::Strike() {
    --_attackBuffer;
    _lastAttackTime = Time::Now();
    _isComboActive = true;
    _comboResetTimer = 0;
    ++_comboStage;
    const float tiredness = Weapon->ItemStats->tiredness;
    Weapon->RemoveDurability(1);
    CountStrike();
    ChangeFireButtonColor();
    LockOuterSlots(true, false);
    if (_comboStage > _maxComboCount) {
        if (!_isHolding) co_return false;
        // An automatic weapon goes straight on to its next combo.
        co_await ResetCombo();
        co_return true;
    }

    const CancelToken token = _attackSource.Token();
    // Its tap may lie before the last strike, which has used up the count since.
    _meeleWeaponCollizionZone->ResetHitCount();
    PlayComboAnimation(_comboStage);
    co_await NextFrame(token);
    _playerStatsView->AddTirednessFromAction(tiredness);
    co_await PerformComboStep();
    co_await Delay(FOLLOW_THROUGH_SECONDS, token);
    if (co_await CheckForMovementInput(WALK_AWAY_WINDOW_SECONDS)) co_return false;
    if (_attackBuffer == 0 && !_isHolding) co_return false;
    co_await Delay(_attackCooldown, token);
    co_return true;
}

bool WeaponController::CanPerformAttack() const {
    return Time::Now() >= _lastAttackTime + _attackCooldown;
}

void WeaponController::PlayComboAnimation(int stage) {
    View->SetTrigger(fmt::format("ComboStage{0}", stage));
}

Task<> WeaponController::PerformComboStep() {
    _lastPosition = _player->GetObject().Position();
    if (_comboStage < 2) co_return;
    const float distance = PlayerModel->Stats->StepImpact * PlayerBuffController::Instance()->StepMultiplier;
    const Vec2 target = GetSafeMovePosition(_lastPosition, Normalized(View->Direction), distance);
    co_await MovePlayerSmooth(_lastPosition, target, LUNGE_SECONDS);
}

Vec2 WeaponController::GetSafeMovePosition(Vec2 start, Vec2 direction, float maxDistance) const {
    const auto hit = Physics::Raycast(start, direction, maxDistance, Physics::MaskOf({"Walls", "Door"}));
    return start + direction * (hit ? hit->Distance : maxDistance);
}

Task<> WeaponController::MovePlayerSmooth(Vec2 start, Vec2 end, float duration) {
    const auto body = _player;
    if (!View || !body) {
        Log::Warning("Required components missing for MovePlayerSmooth");
        co_return;
    }
    // A strike may lunge while the back-step of an idle reset still moves him. The latest move takes him over, and
    // the last to end gives the body back the type that it had before the first began.
    if (_bodyMoves++ == 0) _typeBeforeMoves = body->Type();
    const int move = ++_latestBodyMove;
    const Finally restore([this, body] {
        if (--_bodyMoves == 0 && body) body->SetType(_typeBeforeMoves);
    });
    body->SetType(BodyType::Kinematic);
    // Free to walk, he is not held back by a move that he walks out of.
    const auto walksAway = [this] { return PlayerModel->CanMove && View->IsMoving(); };
    try {
        float elapsed = 0;
        while (elapsed < duration && move == _latestBodyMove && !walksAway() &&
               Distance(body->GetObject().Position(), end) < LONGEST_STEP) {
            const float t = Clamp01(elapsed / duration);
            body->MovePosition(Lerp(start, end, t * t * (3 - 2 * t)));
            elapsed += Time::Delta();
            co_await NextFrame(_attackSource.Token());
        }
    } catch (const Cancelled&) {
        Log::Info("MovePlayerSmooth was cancelled");
        throw;
    }
}

Task<bool> WeaponController::CheckForMovementInput(float windowDuration) {
    float elapsed = 0;
    while (elapsed < windowDuration) {
        if (View->IsMoving()) co_return true;
        co_await NextFrame(_attackSource.Token());
        elapsed += Time::Delta();
    }
    co_return false;
}

Task<> WeaponController::ResetCombo(bool byIdleTime) {
    _isComboActive = false;
    const bool walkedOn = byIdleTime && _player && Distance(_player->GetObject().Position(), _releasedAt) > STOOD_STILL;
    if (_comboStage == _backstepStage && _player && !PlayerModel->Died && !walkedOn) co_await StepBack();
    View->SetTrigger("ComboFinish");
    co_await WaitWhilePlaying("ComboFinish");

    View->ResetAllTriggers();
    _comboResetTimer = 0;
    _comboStage = 0;
    _attackBuffer = 0;
    LockOuterSlots(false, false);
}

Task<> WeaponController::StepBack() {
    View->SetTrigger("ComboStepBack");
    const float clipSeconds = View->GetAnimationTime("ComboStepBack");
    const float seconds = (clipSeconds > 0 ? clipSeconds : USUAL_STEP_BACK_SECONDS) + STEP_BACK_EXTRA_SECONDS;
    try {
        co_await MovePlayerSmooth(_player->GetObject().Position(), _lastPosition, seconds);
        co_await WaitWhilePlaying("ComboStepBack");
    } catch (const Cancelled&) {
        Log::Info("Backstep movement was cancelled");
    }
}

Task<> WeaponController::WaitWhilePlaying(std::string animation) {
    co_await WaitUntil([&] { return !View->IsPlayingAnimation(animation); }, _attackSource.Token());
}

} // namespace game
