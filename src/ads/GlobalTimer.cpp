/*
 * Keeps one flag in app state, lowers it for the length of a delay, and raises the event at both
 * ends.
 */
#include "ads/GlobalTimer.h"

#include "engine/base/AppState.h"

namespace game {

namespace {

struct Cooldown {
    bool Value = true;
    Event<bool> OnChangeValue;
};

// Stores before raising, so a handler that reads `Value()` sees the new state.
void SetValue(bool value) {
    AppState<Cooldown>().Value = value;
    GlobalTimer::OnChangeValue().Raise(value);
}

Task<> CoolDown(float seconds) {
    co_await OutliveScene();
    SetValue(false);
    co_await Delay(seconds);
    SetValue(true);
}

} // namespace

bool GlobalTimer::Value() {
    return AppState<Cooldown>().Value;
}

Event<bool>& GlobalTimer::OnChangeValue() {
    return AppState<Cooldown>().OnChangeValue;
}

void GlobalTimer::StartTimer(int time) {
    // Minutes become seconds: 30 gives 1800.
    CoolDown(static_cast<float>(time) * 60).Forget();
}

} // namespace game
