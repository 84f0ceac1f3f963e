/*
 * Drives a zombie's figure: its place, its facing, its color and the parameters of its animator.
 * Walking, attacks, flinches, rises and deaths are asked for by setting floats, bools and
 * triggers, and the controller's states answer to them, while `PlayAnimation` goes straight to a
 * state. Timing works the other way round: a clip's length is read at the pace of its state and
 * then turned into a speed parameter.
 */
#include "world/zombies/EnemyView.h"

#include "core/Strings.h"
#include "engine/animation/Animator.h"
#include "engine/graphics/SpriteRenderer.h"

#include <limits>

namespace game {

namespace {
constexpr float SHAKE_STRENGTH = 0.4f;
// About 1.1e-44. A pace closer to zero than this counts as standing still, and no length is
// divided by it.
constexpr float AS_GOOD_AS_ZERO = 8 * std::numeric_limits<float>::denorm_min();
} // namespace

void EnemyView::SetPosition(Vec2 position) {
    // `Move` takes an offset and can be stopped by a wall, so the object need not end at
    // `position`.
    GetObject().Move(position - GetObject().Position());
}

void EnemyView::Flip(bool facingRight) {
    const Vec2 scale{facingRight ? 1 : -1, 1};
    if (GetObject().Scale() != scale) GetObject().SetScale(scale);
}

void EnemyView::PlayAnimation(std::string_view name) {
    // A trigger left waiting could pull the figure out of the state that is played next.
    Animator->ResetTrigger("Stun");
    Animator->Play(name);
}

bool EnemyView::HasAnimation(std::string_view animationName) const {
    return Animator && Animator->HasState(animationName);
}

bool EnemyView::AnimationIsPlaying(std::string_view animationName) const {
    if (Animator) return Animator->CurrentState().Name == animationName;
    Log::Error("{}: the animator is not assigned.", GetObject().Name);
    return false;
}

bool EnemyView::AnimationHasEnded() const {
    return Animator->CurrentState().NormalizedTime >= 1;
}

void EnemyView::PlayMovementAnimation(float velocity) {
    Animator->SetFloat("Walk", std::abs(velocity));
}

void EnemyView::PlayAttackAnimation(bool value) {
    Animator->SetBool("Attack", value);
}

void EnemyView::PlayReviveAnimation() {
    Animator->SetTrigger("Revive");
}

void EnemyView::PlayStunAnimation() {
    Animator->SetTrigger("Stun");
}

void EnemyView::PlayDeathAnimation() {
    Animator->SetTrigger("Death");
}

void EnemyView::PlayExplosionAnimation() {
    Animator->SetTrigger("Explosion");
}

void EnemyView::PlaySmashAnimation() {
    Animator->SetTrigger("Smash");
}

void EnemyView::SetNewAnimatorController(const AnimatorController& controller) {
    Animator->SetController(&controller);
}

float EnemyView::GetAnimationLength(std::string_view animationName) const {
    if (!Animator || !Animator->Controller()) {
        Log::Error("{}: the animator or its controller is not assigned.", GetObject().Name);
        return 1;
    }
    for (const Clip* clip : Animator->Controller()->Clips) {
        if (!ContainsIgnoringCase(clip->Name(), animationName)) continue;
        const float speed = PaceOf(*clip);
        // A clip of 1.2 s at a pace of 1.5 takes 0.8 s. At a standstill the plain length is given
        // instead of an endless one.
        return std::abs(speed) < AS_GOOD_AS_ZERO ? clip->Length() : clip->Length() / speed;
    }
    return 1;
}

// Only the state's own parameter counts: the pace that a swing was given has no part in how long a rise or a break
// takes.
float EnemyView::PaceOf(const Clip& clip) const {
    const AnimatorController& controller = *Animator->Controller();
    for (const auto& state : controller.States) {
        if (state.Motion != &clip) continue;
        // A negative index means that the state has no speed parameter.
        if (state.SpeedParameter < 0) return state.Speed;
        return state.Speed * Animator->GetFloat(controller.Parameters[state.SpeedParameter].Name);
    }
    return 1;
}

void EnemyView::SetAnimationSpeedMultiplier(std::string_view animationName, float animationTime) {
    if (!Animator) return;
    const float length = GetAnimationLength(animationName);
    // With a length of 1.2, a time of 0.6 sets the parameter to 2. `animationTime` must not be
    // zero.
    Animator->SetFloat(animationName, (length > 0 ? length : 1) / animationTime);
}

Task<> EnemyView::DamageEffectAsync(float effectTime, CancelToken token) {
    SpriteRenderer->Color = _damageColor;
    co_await Delay(effectTime, token);
    // The renderer may be gone after the wait. White is set whatever the color was before the
    // flash.
    if (SpriteRenderer) SpriteRenderer->Color = colors::WHITE;
}

void EnemyView::CameraShake(CameraShakeEventType type) {
    TweenAnimationManager::ShakeCameraEvent(type, SHAKE_STRENGTH);
}

void EnemyView::CameraShake(float strength) {
    TweenAnimationManager::ShakeCameraEvent(CameraShakeEventType::SmallExplosion, strength);
}

} // namespace game
