/*
 * Owns the timers by key and hands out references to them. `CreateTimer` registers a timer,
 * `StartTimer` sets it going, `UpdateTimers` drives the running ones, and `StopTimer` ends and
 * destroys one. A timer with a saved record may already be running when it is created, without
 * `StartTimer`.
 */
#include "core/TimerManager.h"

namespace game {

Ref<Timer> TimerManager::CreateTimer(const std::string& key, float duration, const Timer::Action& onComplete,
                                     const Timer::Action& onComplete2) {
    // The duration and callbacks passed in are ignored here, since the registered timer keeps its
    // own.
    if (const auto registered = GetTimer(key)) return registered;

    auto timer = MakeOwned<Timer>(key, duration, onComplete, onComplete2);
    _timers[key] = std::move(timer);
    if (duration > Timer::SHORTEST_SECONDS) return GetTimer(key);

    if (onComplete) onComplete();
    if (onComplete2) onComplete2();
    // Takes the timer out again, along with any record under its key.
    StopTimer(key);
    return nullptr;
}

Ref<Timer> TimerManager::StartTimer(const std::string& key) {
    const auto timer = GetTimer(key);
    if (timer)
        timer->Start();
    else
        Log::Error("Таймер '<color=red>{}</color>' не найден!", key);
    return timer;
}

void TimerManager::StopTimer(const std::string& key) {
    // Out of the map before it is stopped; the extracted node keeps the timer alive until this
    // method returns.
    const auto entry = _timers.extract(key);
    if (!entry) return;
    entry.mapped()->Stop();
    Log::Info("Таймер '<color=red>{}</color>' остановлен и удален", key);
}

Ref<Timer> TimerManager::GetTimer(const std::string& key) const {
    const auto entry = _timers.find(key);
    return entry == _timers.end() ? nullptr : entry->second.get();
}

bool TimerManager::IsTimerRunning(const std::string& key) const {
    const auto timer = GetTimer(key);
    return timer && timer->IsRunning();
}

float TimerManager::GetRemainingTime(const std::string& key) const {
    const auto timer = GetTimer(key);
    // An unknown key reads the same as a timer that has run out.
    return timer ? timer->GetRemainingTime() : 0;
}

void TimerManager::SetTimerRemainingTime(const std::string& key, float newTime) const {
    if (const auto timer = GetTimer(key)) timer->SetRemainingTime(newTime);
}

void TimerManager::ModifyTimerRemainingTime(const std::string& key, float deltaTime) const {
    if (const auto timer = GetTimer(key)) timer->ModifyRemainingTime(deltaTime);
}

void TimerManager::UpdateTimers(float deltaTime) {
    // A copy of references, because callbacks may change the map during the loop. A timer
    // destroyed on the way is skipped, and one created on the way waits for the next call.
    std::vector<Ref<Timer>> timers;
    timers.reserve(_timers.size());
    for (const auto& entry : _timers) timers.emplace_back(*entry.second);
    for (const auto& timer : timers)
        if (timer) timer->UpdateTimer(deltaTime);
}

// Changes nothing: each timer took up its record in its constructor.
void TimerManager::RestoreAllTimers() const {
    for (const auto& [key, timer] : _timers)
        if (timer->GetRemainingTime() > 0)
            Log::Info("Таймер {0} восстановлен. Осталось времени: {1} секунд", key, timer->GetRemainingTime());
}

} // namespace game
