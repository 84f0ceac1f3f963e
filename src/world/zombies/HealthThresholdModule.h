#pragma once

#include "world/zombies/EnemyBehaviorModule.h"

#include <set>

namespace game {

struct ThresholdEvent {
    /// The share of health at or below which it fires: 0.4 is 40 %.
    float ThresholdPercent = 1;
    Event<> Action;
};

/// Fires each of its events once in a life, as health falls. Listed after an `ArmorModule`, it counts the armor too.
class HealthThresholdModule final : public EnemyBehaviorModule {
public:
    explicit HealthThresholdModule(Ref<EnemyPresenter> zombie) : EnemyBehaviorModule(std::move(zombie)) {}

    /// Seconds that an event's routine lasts.
    float BaseEventDelay = 0.1f;
    /// Of two with the same share, only the first fires.
    std::vector<ThresholdEvent> ThresholdEvents;

    void Initialize() override;
    void UnInitialize() override { triggeredThresholds.clear(); }
    void OnDamageReceived(float damage) override;

private:
    Task<> Fire(Event<> action);

    float MaxHealth = 0;
    std::set<float> triggeredThresholds;
};

} // namespace game
