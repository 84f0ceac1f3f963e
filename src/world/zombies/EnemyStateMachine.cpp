/*
 * Holds one present state, which picks its own successor through TransitionToState, and passes
 * life, frame and damage calls on to the modules in list order.
 */
#include "world/zombies/EnemyStateMachine.h"

namespace game {

void EnemyStateMachine::Update() {
    if (_currentState) _currentState->UpdateState(*this);
    for (const auto& behavior : behaviorModules) behavior->UpdateModule();
}

void EnemyStateMachine::TransitionToState(IEnemyState& newState) {
    if (_currentState) _currentState->ExitState(*this);
    // The new state is installed before it is entered, so a transition made from its EnterState
    // would leave the right one.
    _lastActiveState = std::exchange(_currentState, &newState);
    newState.EnterState(*this);
}

void EnemyStateMachine::InitializeModules() const {
    for (const auto& behavior : behaviorModules)
        if (behavior) behavior->Initialize();
}

void EnemyStateMachine::UnInitializeModules() const {
    for (const auto& behavior : behaviorModules)
        if (behavior) behavior->UnInitialize();
}

void EnemyStateMachine::OnDamageReceived(float damage) const {
    for (const auto& behavior : behaviorModules) behavior->OnDamageReceived(damage);
}

Ref<EnemyBehaviorModule> EnemyStateMachine::GetModule(int id) const {
    // The empty check comes first, so GetLastModule's -1 yields null; otherwise `at` throws on a
    // bad id.
    return behaviorModules.empty() ? nullptr : behaviorModules.at(id);
}

} // namespace game
