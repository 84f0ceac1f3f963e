/*
 * Decides, frame by frame, what a zombie does next. Idle leads to chase and chase to attack as the
 * target comes closer, and losing it leads back, from an attack by way of a short turn. Stun,
 * death and rising are entered from the presenter's handlers or the timed routines below, and
 * chase and attack also check for a stun themselves. The Revived flag ties a fall to its rise: it
 * starts the wait, permits the rise, and ends it when cleared.
 */
#include "world/zombies/EnemyStates.h"

#include "world/zombies/EnemyPresenter.h"
#include "world/zombies/EnemyStateMachine.h"
#include "world/zombies/TargetDetectionZone.h"

namespace game {

namespace {

Task<> RiseLater(Ref<EnemyStateMachine> machine) {
    co_await Delay(machine->Presenter->Model->Stats.ReviveDelay, machine->DestroyToken());
    // Asked again after the wait, because a final death in the meantime clears the flag and the
    // zombie has to stay down.
    if (machine->Presenter->Model->Stats.Revived) machine->TransitionToState(machine->ReviveState());
}

Task<> FinishRising(Ref<EnemyStateMachine> machine, float seconds) {
    co_await Delay(seconds, machine->DestroyToken());
    // ReviveState polls this flag and leaves once it is cleared.
    machine->Presenter->Model->Stats.Revived = false;
}

} // namespace

void IdleState::EnterState(EnemyStateMachine& machine) {
    EnemyPresenter& zombie = *machine.Presenter;
    zombie.View->PlayAnimation("Idle");
    if (zombie.TargetInSight()) return;
    zombie.SetNewTarget(nullptr);
    // With its target dropped, the zombie relies on the detection zone to find the next one.
    zombie.TargetDetectionZone->EnableDetection();
}

void IdleState::UpdateState(EnemyStateMachine& machine) {
    if (machine.Presenter->TargetInSight())
        machine.TransitionToState(machine.ChaseState());
    else if (machine.Presenter->TargetInAttackSight())
        machine.TransitionToState(machine.AttackState());
}

void ChaseState::ExitState(EnemyStateMachine& machine) {
    // Only the chase sets the walk, so a zombie that stopped chasing would otherwise walk on the spot.
    machine.Presenter->View->PlayMovementAnimation(0);
}

void ChaseState::UpdateState(EnemyStateMachine& machine) {
    EnemyPresenter& zombie = *machine.Presenter;
    if (!zombie.Target) return;

    // The stun is tested first, so that a stunned zombie neither strikes nor steps, however near
    // the target is.
    if (zombie.Model->Stunned())
        machine.TransitionToState(machine.StunState());
    else if (zombie.TargetInAttackSight())
        machine.TransitionToState(machine.AttackState());
    else if (zombie.TargetInSight())
        zombie.Chase();
    else
        machine.TransitionToState(machine.IdleState());
}

void AttackState::EnterState(EnemyStateMachine& machine) {
    attackCooldown = machine.Presenter->Model->Stats.AttackSpeed;
    // Backdated by a whole cooldown so that the first blow need not wait: entering at 10 with a
    // cooldown of 2 stores 8, and 10 - 2 >= 8 holds at once.
    lastAttackTime = Time::Now() - attackCooldown;
    if (MayAttack(machine)) PerformAttack(machine);
}

void AttackState::ExitState(EnemyStateMachine& machine) {
    machine.Presenter->View->PlayAttackAnimation(false);
}

void AttackState::UpdateState(EnemyStateMachine& machine) {
    const EnemyPresenter& zombie = *machine.Presenter;
    if (zombie.Model->Stunned())
        machine.TransitionToState(machine.StunState());
    else if (!zombie.TargetInSight())
        machine.TransitionToState(machine.FlipState());
    else if (!zombie.TargetInAttackSight())
        machine.TransitionToState(machine.ChaseState());
    else if (MayAttack(machine))
        PerformAttack(machine);
}

bool AttackState::MayAttack(const EnemyStateMachine& machine) const {
    const EnemyPresenter& zombie = *machine.Presenter;
    // The target can also be a portal, which the tag rules out. The last test keeps a new blow
    // from starting while the clip still plays, even if the cooldown is over.
    return Time::Now() - attackCooldown >= lastAttackTime && zombie.Target && zombie.Target->Tag == "Player" &&
           !zombie.View->AnimationIsPlaying("Attack");
}

void AttackState::PerformAttack(const EnemyStateMachine& machine) {
    const EnemyPresenter& zombie = *machine.Presenter;
    zombie.View->SetAnimationSpeedMultiplier("AttackSpeed", zombie.Model->Stats.AttackSpeed);
    zombie.View->PlayAttackAnimation(true);
    lastAttackTime = Time::Now();
}

void FlipState::EnterState(EnemyStateMachine& machine) {
    enterTime = Time::Now();
    machine.Presenter->UpdateFlipDirection();
}

void FlipState::UpdateState(EnemyStateMachine& machine) {
    if (Time::Now() < enterTime + flipDuration) return;
    // The turn was made on entry; after 0.2 seconds a target seen again is chased, and otherwise
    // IdleState lets go of it.
    machine.TransitionToState(machine.Presenter->TargetInSight() ? machine.ChaseState() : machine.IdleState());
}

void StunState::EnterState(EnemyStateMachine& machine) {
    machine.Presenter->View->PlayStunAnimation();
}

void StunState::UpdateState(EnemyStateMachine& machine) {
    const EnemyPresenter& zombie = *machine.Presenter;
    // Both have to be over: a stun of 1 second with a clip of 1.5 holds the zombie for 1.5, and a
    // longer stun outlasts the clip.
    if (!zombie.Model->Stunned() && zombie.View->AnimationHasEnded()) machine.TransitionToState(machine.IdleState());
}

void DeadState::EnterState(EnemyStateMachine& machine) {
    EnemyPresenter& zombie = *machine.Presenter;
    zombie.UpdateFlipDirection();
    zombie.StopMove();
    // Takes the body and hit box away, so that it neither blocks the way nor catches bullets while
    // it lies there.
    zombie.ChangePhysics(false);
    zombie.DisableAttackCollider();
    // HandleRevive has set the flag by now, while a final death has cleared it.
    if (zombie.Model->Stats.Revived) RiseLater(machine).Forget();
}

void ReviveState::EnterState(EnemyStateMachine& machine) {
    EnemyPresenter& zombie = *machine.Presenter;
    EnemyStats& stats = zombie.Model->Stats;
    zombie.View->SetAnimationSpeedMultiplier("RaiseSpeed", stats.ReviveTime);
    zombie.View->PlayReviveAnimation();
    // No loot for a kill during the rise; RefreshStats allows it again on the way out.
    stats.MayDropItems = false;
    zombie.ChangePhysics(false);
    zombie.DisableAttackCollider();
    // A clip of 1.2 seconds and a stay of 0.5 keep it in this state for about 1.7.
    FinishRising(machine, zombie.View->GetAnimationLength("Raise") + stats.ReviveStayTime).Forget();
}

void ReviveState::ExitState(EnemyStateMachine& machine) {
    // Killed while it was getting up: it stays down.
    if (machine.Presenter->Model->Stats.Died) return;
    // Also gives back the movement that DeadState stopped. Modules are not initialised again, so
    // armor's bonus is gone and the halving applies to the kind's own health.
    machine.Presenter->Model->RefreshStats(true, true);
    machine.Presenter->ChangePhysics(true);
}

void ReviveState::UpdateState(EnemyStateMachine& machine) {
    if (!machine.Presenter->Model->Stats.Revived) machine.TransitionToState(machine.IdleState());
}

} // namespace game
