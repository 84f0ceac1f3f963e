#pragma once

#include "world/zombies/EnemyBehaviorModule.h"
#include "world/zombies/EnemyStates.h"

namespace game {

/// Runs a zombie's present state, and then its modules.
class EnemyStateMachine final : public Component {
public:
    Ref<EnemyPresenter> Presenter;
    std::vector<Ref<EnemyBehaviorModule>> behaviorModules;

    IEnemyState& IdleState() { return _idle; }
    IEnemyState& ChaseState() { return _chase; }
    IEnemyState& AttackState() { return _attack; }
    IEnemyState& FlipState() { return _flip; }
    IEnemyState& StunState() { return _stun; }
    IEnemyState& DeadState() { return _dead; }
    IEnemyState& ReviveState() { return _revive; }
    /// Null until the first enable.
    const IEnemyState* CurrentState() const { return _currentState; }
    const IEnemyState* LastActiveState() const { return _lastActiveState; }
    /// Moving to the present state leaves it and enters it again.
    void TransitionToState(IEnemyState& newState);

    void InitializeModules() const;
    void UnInitializeModules() const;
    void OnDamageReceived(float damage) const;

    // These are false when there is no such module.
    Ref<EnemyBehaviorModule> GetModule(int id) const;
    Ref<EnemyBehaviorModule> GetFirstModule() const { return GetModule(0); }
    Ref<EnemyBehaviorModule> GetLastModule() const { return GetModule(static_cast<int>(behaviorModules.size()) - 1); }
    template <class T>
    Ref<T> GetModuleByType() const {
        for (const auto& behavior : behaviorModules)
            if (const auto found = behavior.template As<T>()) return found;
        return nullptr;
    }

private:
    void OnEnable() override { TransitionToState(_idle); }
    void Update() override;

    game::IdleState _idle;
    game::ChaseState _chase;
    game::AttackState _attack;
    game::FlipState _flip;
    game::StunState _stun;
    game::DeadState _dead;
    game::ReviveState _revive;
    IEnemyState* _currentState = nullptr;
    IEnemyState* _lastActiveState = nullptr;
};

} // namespace game
