/*
 * Stands between the outside world and a zombie's model, view and state machine. Ordinary damage
 * goes to the model, whose events come back to the Handle methods here, and these play the
 * animation and change the state. Strong explosions skip the model's decision and go straight to
 * HandleDeath. Enabling resets the model and then initialises the modules; disabling undoes the
 * subscriptions and the modules' changes. The states call the sight, chase and collider methods.
 */
#include "world/zombies/EnemyPresenter.h"

#include "core/AdminCmds.h"
#include "engine/animation/Animator.h"
#include "engine/physics/Body.h"
#include "engine/physics/Collider.h"
#include "player/effects/HitEffectsManager.h"
#include "world/zombies/ArmorModule.h"
#include "world/zombies/EnemyStateMachine.h"

namespace game {

namespace {
constexpr float TINT_SECONDS = 0.1f;
constexpr float KNOCKBACK_SECONDS = 0.1f;
} // namespace

void EnemyPresenter::Awake() {
    Model->InitializeModel();
    if (View->Animator) View->Animator->OnRootMotion.Subscribe(*this, &EnemyPresenter::ApplyRootMotion);
}

void EnemyPresenter::OnEnable() {
    Model->InitializeModel();
    Model->OnDied.Subscribe(*this, &EnemyPresenter::HandleDeath);
    Model->OnRevive.Subscribe(*this, &EnemyPresenter::HandleRevive);
    Model->OnStunned.Subscribe(*this, &EnemyPresenter::HandleStun);
    // Has to follow InitializeModel, which replaces the Stats that modules such as armor add to.
    EnemyStateMachine->InitializeModules();
}

void EnemyPresenter::OnDisable() {
    Model->OnDied.Unsubscribe(*this);
    Model->OnRevive.Unsubscribe(*this);
    Model->OnStunned.Unsubscribe(*this);
    EnemyStateMachine->UnInitializeModules();
    knockbackMultiplier = 1;
}

void EnemyPresenter::ReceiveDamage(float amount, float killchance, bool stunned) {
    const auto armor = EnemyStateMachine->GetModuleByType<ArmorModule>();
    // A zombie without armor may rise. One with armor follows CanBeRaise, even after the armor has
    // broken.
    Model->ReceiveDamage(amount, killchance, stunned, !armor || armor->CanBeRaise);
    // Comes after the model, so that a module can see whether this hit was fatal; armor does not
    // play its break on a dead zombie.
    EnemyStateMachine->OnDamageReceived(amount);
}

void EnemyPresenter::HandleDeath(const std::string& animationName) {
    CommonDeathActions();
    View->PlayAnimation(View->HasAnimation(animationName) ? animationName : "Death");
    // The model sets this for deaths it decides, but OnExplode calls here directly.
    Model->Stats.Died = true;
    // The same blast or volley may have felled it a moment ago.
    Model->Stats.Revived = false;
    OnDied.Raise(*this);
    AdminCmds::UpdateKillCount(1);
    // Revived has to be cleared by now, because DeadState reads it on entry to decide whether to
    // schedule a rise.
    EnemyStateMachine->TransitionToState(EnemyStateMachine->DeadState());
}

void EnemyPresenter::HandleRevive() {
    CommonDeathActions();
    View->PlayAnimation("Death");
    // Set before the transition, since DeadState starts the wait for the rise only if it finds
    // this flag.
    Model->Stats.Revived = true;
    EnemyStateMachine->TransitionToState(EnemyStateMachine->DeadState());
}

void EnemyPresenter::HandleStun() {
    EnemyStateMachine->TransitionToState(EnemyStateMachine->StunState());
}

void EnemyPresenter::CommonDeathActions() {
    // DropItem clears the flag, so a zombie that fell, dropped its loot and is killed before it
    // has risen drops nothing more.
    if (Model->Stats.MayDropItems) DropItem("", true);
}

void EnemyPresenter::DropItem(std::string_view itemName, bool randomDrop) {
    Model->Stats.MayDropItems = false;
    Model->DropItem(itemName, randomDrop);
}

void EnemyPresenter::OnExplode(float damage, float killChance, Vec2 explosionCenter, bool stunnded) {
    if (!TargetInSight()) return;

    // Measured against present health, armor included. At 100 health, damage of 250 gives the
    // Explosion clip if there is one, 150 gives ZombieSmash, 60 gives the somersault, and 40 is an
    // ordinary hit. Exactly 100 percent is still a somersault. From 50 percent up the death is
    // final: neither killChance nor CanBeRaise is asked.
    const float percentOfHealth = damage / Model->Stats.Health * 100;
    if (percentOfHealth > 100) {
        HandleDeath(percentOfHealth > 200 && View->HasAnimation("Explosion") ? "Explosion" : "ZombieSmash");
        return;
    }
    if (percentOfHealth >= 50) {
        // Set before the death clip starts, because the clip's root motion is scaled by it in
        // ApplyRootMotion.
        knockbackMultiplier = Model->SaultOnExplosionForce;
        HandleDeath("sault");
    } else {
        ReceiveDamage(damage, killChance, stunnded);
    }
    // Comes after HandleDeath, because entering DeadState turns the zombie towards its target.
    FaceExplosion(explosionCenter);
}

void EnemyPresenter::FaceExplosion(Vec2 explosionCenter) {
    Object& zombie = GetObject();
    const Vec2 position = zombie.Position();
    const auto text = [](Vec2 point) { return fmt::format("({:.2f}, {:.2f})", point.x, point.y); };
    Log::Info("Enemy position = {0}, explosionCenter = {1}", text(position), text(explosionCenter));

    // The absolute value drops the present facing, so the result depends only on the side of the
    // blast: a scale of 1.5 or -1.5 becomes -1.5 for one to the right.
    const float size = std::abs(zombie.Scale().x);
    zombie.SetScale({explosionCenter.x > position.x ? -size : size, zombie.Scale().y});
}

void EnemyPresenter::PlayHitEffect(Vec2 hitPoint) {
    if (!TargetInSight()) return;
    HitEffectsManager::Instance()->SpawnHitEffect(_hitEffectType, hitPoint);
    View->DamageEffectAsync(TINT_SECONDS, _globalSource.Token()).Forget();
}

void EnemyPresenter::Knockback(Vec2 direction, float pushForce) {
    if (!Model->Rigidbody) return;
    // Clears the old motion, so that the push has the same effect whether the zombie was moving or
    // not.
    Model->Rigidbody->SetVelocity({0, 0});
    // Only the direction of the vector counts; a force of 0 or less becomes 1.
    Model->Rigidbody->AddImpulse(Normalized(direction) * (pushForce > 0 ? pushForce : 1));
    StopKnockback().Forget();
}

Task<> EnemyPresenter::StopKnockback() {
    co_await Delay(KNOCKBACK_SECONDS, _globalSource.Token());
    if (Model->Rigidbody) Model->Rigidbody->SetVelocity({0, 0});
}

void EnemyPresenter::ApplyRootMotion(Vec2 delta) {
    GetObject().Move(delta * knockbackMultiplier);
}

void EnemyPresenter::TeleportTo(const Object& destination, Vec2 offset) {
    GetObject().SetPosition(ArrivalPoint(destination, offset));
}

bool EnemyPresenter::TargetInSight() const {
    if (!Target) return false;
    // Each axis is tested by itself, so sight is a box. With a range of 8 by 2, a target 7 across
    // and 1 up is seen, but one 7 across and 3 up is not. The attack reach below is a circle
    // instead.
    const Vec2 way = Target->Position() - GetObject().Position();
    return std::abs(way.x) < Model->Stats.DetectionRange.x && std::abs(way.y) < Model->Stats.DetectionRange.y;
}

bool EnemyPresenter::TargetInAttackSight() const {
    return Target && Distance(GetObject().Position(), Target->Position()) < Model->Stats.AttackRange;
}

void EnemyPresenter::Chase() {
    if (!Model->Stats.CanMove || !Target) return;
    const Vec2 position = GetObject().Position();
    const Vec2 direction = Normalized(Target->Position() - position);
    // The unit direction keeps diagonal steps as long as straight ones: a speed of 2 over a frame
    // of 0.02 seconds moves it 0.04.
    View->SetPosition(position + direction * Model->Stats.Speed * Time::Delta());
    View->PlayMovementAnimation(direction.x);
    UpdateFlipDirection();
}

void EnemyPresenter::UpdateFlipDirection() {
    if (Target) View->Flip(GetObject().Position().x > Target->Position().x);
}

void EnemyPresenter::ChangePhysics(bool enable) {
    // The attack collider is not included, so the dead and reviving states switch it off
    // separately.
    Model->PhysicalCollider->SetEnabled(enable);
    Model->BulletTriggerCollider->SetEnabled(enable);
}

void EnemyPresenter::OnAttackStarted() {
    // The zone stays off through the wind-up, until EnableAttackCollider is called.
    DisableAttackCollider();
    EnableBulletCollider();
    UpdateFlipDirection();
    StopMove();
}

void EnemyPresenter::OnAttackFinished() {
    // True makes the body solid again, and the call also switches the attack zone off.
    Model->SetAttackState(true);
    ResumeMove();
}

void EnemyPresenter::DisablePhysicalCollider() {
    // As a trigger the body still overlaps others but does not block them, while ChangePhysics
    // takes it out altogether.
    Model->PhysicalCollider->SetTrigger(true);
}

void EnemyPresenter::EnablePhysicalCollider() {
    Model->PhysicalCollider->SetTrigger(false);
}

void EnemyPresenter::EnableAttackCollider() {
    Model->AttackCollider->SetEnabled(true);
}

void EnemyPresenter::DisableAttackCollider() {
    Model->AttackCollider->SetEnabled(false);
}

void EnemyPresenter::EnableBulletCollider() {
    Model->BulletTriggerCollider->SetEnabled(true);
}

void EnemyPresenter::DisableBulletCollider() {
    Model->BulletTriggerCollider->SetEnabled(false);
}

} // namespace game
