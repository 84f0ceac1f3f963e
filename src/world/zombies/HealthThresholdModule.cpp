/*
 * Compares the health left with the health at the start of the life and raises the events whose
 * share has been reached.
 */
#include "world/zombies/HealthThresholdModule.h"

#include "world/zombies/EnemyPresenter.h"

namespace game {

void HealthThresholdModule::Initialize() {
    MaxHealth = presenter->Model->Stats.Health;
    triggeredThresholds.clear();
}

void HealthThresholdModule::OnDamageReceived(float) {
    // With 80 left of 200 the ratio is 0.4, which fires a share of 0.4.
    const float ratio = presenter->Model->Stats.Health / MaxHealth;
    for (const ThresholdEvent& event : ThresholdEvents)
        if (ratio <= event.ThresholdPercent && triggeredThresholds.insert(event.ThresholdPercent).second)
            Fire(event.Action).Forget();
}

Task<> HealthThresholdModule::Fire(Event<> action) {
    action.Raise();
    co_await Delay(BaseEventDelay, DestroyToken());
}

} // namespace game
