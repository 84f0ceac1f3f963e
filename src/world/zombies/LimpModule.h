#pragma once

#include "world/zombies/EnemyBehaviorModule.h"

namespace game {

/// Marks a kind that limps. The limp itself is in its clips and its speed.
class LimpModule final : public EnemyBehaviorModule {
public:
    explicit LimpModule(Ref<EnemyPresenter> zombie) : EnemyBehaviorModule(std::move(zombie)) {}

    float limpSpeedReduction = 0.5f;
    bool isLimping = false;

    void Initialize() override {}
    void UnInitialize() override {}
};

} // namespace game
