#pragma once

#include "core/Game.h"
#include "core/TweenAnimationManager.h"

namespace engine {
class Clip;
struct AnimatorController;
} // namespace engine

namespace game {

/// A zombie's figure and animator.
class EnemyView final : public Component {
public:
    explicit EnemyView(Color damageColor = colors::RED) : _damageColor(damageColor) {}

    Ref<engine::SpriteRenderer> SpriteRenderer;
    Ref<engine::Animator> Animator;

    /// Walks there, as far as walls and closed doors allow.
    void SetPosition(Vec2 position);
    /// True gives the scale +1, at which the figure looks at what is to its left.
    void Flip(bool facingRight);

    /// At once, and in place of a flinch that was asked for but has not begun.
    void PlayAnimation(std::string_view name);
    bool HasAnimation(std::string_view animationName) const;
    bool AnimationIsPlaying(std::string_view animationName) const;
    bool AnimationHasEnded() const;
    void PlayMovementAnimation(float velocity);
    void PlayAttackAnimation(bool value);
    void PlayReviveAnimation();
    void PlayStunAnimation();
    void PlayDeathAnimation();
    void PlayExplosionAnimation();
    void PlaySmashAnimation();
    void SetNewAnimatorController(const AnimatorController& controller);

    /// Seconds that the first clip whose name contains this one takes, at the pace of the state that plays it; 1
    /// without one.
    float GetAnimationLength(std::string_view animationName) const;
    /// Sets the parameter of that name so that its animation takes `animationTime` seconds.
    void SetAnimationSpeedMultiplier(std::string_view animationName, float animationTime);

    Task<> DamageEffectAsync(float effectTime, CancelToken token);
    static void CameraShake(CameraShakeEventType type);
    static void CameraShake(float strength);

private:
    /// That of the first state that plays the clip, by its own speed parameter if it has one.
    float PaceOf(const engine::Clip& clip) const;

    Color _damageColor;
};

} // namespace game
