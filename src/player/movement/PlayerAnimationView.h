#pragma once

#include "core/Game.h"
#include "engine/animation/Animator.h"

namespace game {

/// Sets the parameters of the player's animator, and answers what it plays and for how long.
class PlayerAnimationView final : public Tracked {
public:
    // What "WeaponID" holds in place of a weapon's ID.
    static constexpr int NO_WEAPON = -1;
    static constexpr int THROWING = -2;

    PlayerAnimationView(engine::Animator& animator, Object& playerTransform, Body& playerRigidbody);

    Ref<engine::Animator> Animator;
    Ref<Object> PlayerTransform;
    Ref<Body> PlayerRigidbody;
    /// The way he faces.
    Vec2 Direction{1, 0};

    void UpdateAnimationState(int weaponID);
    /// The hands are busy with a grenade.
    bool IsThrowing() const { return Animator->GetInteger("WeaponID") == THROWING; }
    /// Makes an attack last `shootSpeed` seconds.
    void UpdateAttackSpeedAnimation(float shootSpeed, float baseAttackSpeed, bool isRanged);
    void SetMovementSpeed(int speed);
    bool IsMoving() const { return _currentMovementSpeed > 0; }
    /// Stops the legs; `IsMoving` still answers from the last speed set.
    void ResetMovementAnimation();
    void CallAttackAnimation(std::string_view triggerName);
    void SetTrigger(std::string_view trigger) { Animator->SetTrigger(trigger); }
    void SetBool(std::string_view name, bool value) { Animator->SetBool(name, value); }
    /// Those of the combo's strikes and of its step back.
    void ResetAllTriggers();
    void FlipCharacter(bool facingRight);
    void SetDirection(Vec2 direction) { Direction = direction; }
    void SetPosition(Vec2 position) { PlayerTransform->SetPosition(position); }

    AnimatorStateInfo GetCurrentAnimatorStateInfo() const { return Animator->CurrentState(); }
    /// By the state's name or tag.
    bool IsPlayingAnimation(std::string_view animationName) const;
    /// 1 when another state plays.
    float GetAnimationNormalizedTime(std::string_view animationName) const;
    /// The seconds that the first clip with this in its name takes at the present "AttackSpeed".
    float GetAnimationTime(std::string_view animationName) const;
    float GetRemainingAnimationTime(std::string_view animationName) const;

private:
    const Clip* FindClipContaining(std::string_view text) const;
    const AnimatorParameter* FindParameterContaining(std::string_view text) const;
    float AttackSpeed() const;

    float _currentMovementSpeed = 0;
};

} // namespace game
