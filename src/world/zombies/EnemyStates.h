#pragma once

#include "core/Game.h"

namespace game {

class EnemyStateMachine;

/// What a zombie is doing. A state acts at once; one that has to wait hands the machine a routine.
class IEnemyState {
public:
    virtual void EnterState(EnemyStateMachine& machine) {}
    virtual void ExitState(EnemyStateMachine& machine) {}
    virtual void UpdateState(EnemyStateMachine& machine) {}

protected:
    ~IEnemyState() = default;
};

/// Stands, and lets go of a target that is out of sight.
class IdleState final : public IEnemyState {
public:
    void EnterState(EnemyStateMachine& machine) override;
    void UpdateState(EnemyStateMachine& machine) override;
};

class ChaseState final : public IEnemyState {
public:
    void ExitState(EnemyStateMachine& machine) override;
    void UpdateState(EnemyStateMachine& machine) override;
};

/// Swings at the player while he is in reach. The clip's events switch the attack zone, which does the harm.
class AttackState final : public IEnemyState {
public:
    void EnterState(EnemyStateMachine& machine) override;
    void ExitState(EnemyStateMachine& machine) override;
    void UpdateState(EnemyStateMachine& machine) override;

private:
    bool MayAttack(const EnemyStateMachine& machine) const;
    void PerformAttack(const EnemyStateMachine& machine);

    float attackCooldown = 0;
    double lastAttackTime = 0;
};

/// Turns after a target that vanished from under its blows.
class FlipState final : public IEnemyState {
public:
    void EnterState(EnemyStateMachine& machine) override;
    void UpdateState(EnemyStateMachine& machine) override;

private:
    const float flipDuration = 0.2f;
    double enterTime = 0;
};

class StunState final : public IEnemyState {
public:
    void EnterState(EnemyStateMachine& machine) override;
    void UpdateState(EnemyStateMachine& machine) override;
};

/// Lies on the floor: for good, or until it rises.
class DeadState final : public IEnemyState {
public:
    void EnterState(EnemyStateMachine& machine) override;
};

/// Gets up, out of harm's way, and goes on with half its health.
class ReviveState final : public IEnemyState {
public:
    void EnterState(EnemyStateMachine& machine) override;
    void ExitState(EnemyStateMachine& machine) override;
    void UpdateState(EnemyStateMachine& machine) override;
};

} // namespace game
