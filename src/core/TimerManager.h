#pragma once

#include "core/Timer.h"

#include <map>

namespace game {

/// A scene's timers by key. One that has run out stays registered until `StopTimer`.
class TimerManager final : public Tracked {
public:
    /// A key that is registered gives its timer, unchanged. A duration too short to count runs the callbacks at once
    /// and gives none.
    Ref<Timer> CreateTimer(const std::string& key, float duration, const Timer::Action& onComplete = {},
                           const Timer::Action& onComplete2 = {});
    Ref<Timer> StartTimer(const std::string& key);
    void StopTimer(const std::string& key);

    Ref<Timer> GetTimer(const std::string& key) const;
    bool IsTimerRunning(const std::string& key) const;
    float GetRemainingTime(const std::string& key) const;
    void SetTimerRemainingTime(const std::string& key, float newTime) const;
    void ModifyTimerRemainingTime(const std::string& key, float deltaTime) const;

    /// The callbacks may create and stop timers.
    void UpdateTimers(float deltaTime);
    /// Logs each timer that has time left.
    void RestoreAllTimers() const;

private:
    std::map<std::string, Owned<Timer>> _timers;
};

} // namespace game
