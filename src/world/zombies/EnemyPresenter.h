#pragma once

#include "core/IExplodable.h"
#include "core/ITeleportation.h"
#include "world/zombies/EnemyModel.h"
#include "world/zombies/EnemyView.h"

namespace game {

class EnemyStateMachine;
class TargetDetectionZone;

/// A zombie: the way in for all harm to it, and the actions among which its states choose. Each time it is enabled it
/// begins a new life.
class EnemyPresenter final : public Component, public IExplodable, public ITeleportation {
public:
    EnemyPresenter(const EnemyStats& kind, game::HitEffectType hitEffectType)
        : Model(MakeOwned<EnemyModel>(kind)), _hitEffectType(hitEffectType) {}

    /// Dead for good.
    Event<EnemyPresenter&> OnDied;

    const Owned<EnemyModel> Model;
    Ref<EnemyView> View;
    Ref<game::EnemyStateMachine> EnemyStateMachine;
    Ref<game::TargetDetectionZone> TargetDetectionZone;
    /// The player, or the portal by which he left.
    Ref<Object> Target;

    /// `killchance` is the percentage of falls that are final.
    void ReceiveDamage(float amount, float killchance, bool stunned);
    /// Kills it for good, with that animation or else the plain death. Not for one that has `Died`.
    void HandleDeath(const std::string& animationName);
    void HandleRevive();
    void HandleStun();
    void Knockback(Vec2 direction, float pushForce);
    /// Scales all root motion until the zombie is disabled.
    void SetKnockbackMultiplier(float multiplier) { knockbackMultiplier = multiplier; }

    // A zombie that does not see its target shows no hit and takes no harm from explosions.
    game::HitEffectType HitEffectType() const override { return _hitEffectType; }
    void PlayHitEffect(Vec2 hitPoint) override;
    void OnExplode(float damage, float killChance, Vec2 explosionCenter, bool stunnded) override;
    void TeleportTo(const Object& destination, Vec2 offset) override;

    void SetNewTarget(const Ref<Object>& target) { Target = target; }
    bool TargetInSight() const;
    bool TargetInAttackSight() const;
    /// One frame's step towards the target.
    void Chase();
    void UpdateFlipDirection();
    /// Switches the solid body and the hit box.
    void ChangePhysics(bool enable);
    void DropItem(std::string_view itemName, bool randomDrop);
    void CommonDeathActions();

    // For the clips' events.
    void OnAttackStarted();
    void OnAttackFinished();
    void StopMove() { Model->StopMove(); }
    void ResumeMove() { Model->ResumeMove(); }
    void DisablePhysicalCollider();
    void EnablePhysicalCollider();
    void EnableAttackCollider();
    void DisableAttackCollider();
    void EnableBulletCollider();
    void DisableBulletCollider();
    void PlayOneShotSound(Sound clip) { Model->PlayOneShotSound(clip); }
    void PlaySound(Sound clip) { Model->PlaySound(clip); }

private:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

    void ApplyRootMotion(Vec2 delta);
    void FaceExplosion(Vec2 explosionCenter);
    Task<> StopKnockback();

    game::HitEffectType _hitEffectType;
    CancelSource _globalSource;
    float knockbackMultiplier = 1;
};

} // namespace game
