#pragma once

#include "core/Game.h"

namespace game {

class EnemyPresenter;

/// An extra rule for some kinds of zombie. It is initialised for each life out of the pool, but not after a rise.
class EnemyBehaviorModule : public Component {
public:
    int Id = 0;

    virtual void Initialize() = 0;
    virtual void UnInitialize() = 0;
    virtual void UpdateModule() {}
    /// After the zombie has taken it, and also when it died of it.
    virtual void OnDamageReceived(float damage) {}

protected:
    explicit EnemyBehaviorModule(Ref<EnemyPresenter> zombie) : presenter(std::move(zombie)) {}

    Ref<EnemyPresenter> presenter;
};

} // namespace game
