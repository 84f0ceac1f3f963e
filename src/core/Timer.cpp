/*
 * Counts down by frame time plus time in the background, and writes its state to the store at
 * every update. A timer made with the same key later picks that record up in its constructor.
 * Running out goes through `Complete`, which calls both callbacks and then clears the record.
 */
#include "core/Timer.h"

#include "core/SaveData.h"
#include "core/TimerRecord.h"
#include "engine/storage/Store.h"

namespace game {

Timer::Timer(std::string key, float duration, Action onComplete, Action onComplete2)
    : _duration(duration),
      _remainingTime(duration),
      _onComplete(std::move(onComplete)),
      _onComplete2(std::move(onComplete2)),
      _key(std::move(key)) {
    Restore();
}

void Timer::Start() {
    if (_isRunning) return;
    // Drops the background time from before the start, which must not count against this run.
    TakeTimeInBackground();
    WriteRecord();
    _isRunning = true;
    _remainingTime = _duration;
    if (_duration <= SHORTEST_SECONDS) Stop();
}

void Timer::Stop() {
    _remainingTime = 0;
    _isRunning = false;
    SaveData::RemoveKey(_key);
}

void Timer::UpdateTimer(float deltaTime) {
    if (!_isRunning) return;
    // With 10 s left, a frame of 0.02 s after 5 s in the background leaves 4.98.
    _remainingTime -= deltaTime + TakeTimeInBackground();
    WriteRecord();
    if (_remainingTime > 0) return;

    // A callback may take this timer out of its registry.
    const Pin pin(this);
    Complete();
}

void Timer::SetRemainingTime(float newTime) {
    if (_isRunning) _remainingTime = std::max(0.0f, newTime);
}

void Timer::ModifyRemainingTime(float deltaTime) {
    SetRemainingTime(_remainingTime + deltaTime);
}

float Timer::TakeTimeInBackground() {
    const double seen = std::exchange(_backgroundSeen, Time::BackgroundSeconds());
    return float(_backgroundSeen - seen);
}

void Timer::Restore() {
    const std::string text = Store::GetString(_key);
    const auto record = TimerRecord::Parse(text);
    if (!record) return;

    _duration = record->Duration;
    _remainingTime = record->RemainingNow();
    Log::Info("Оставшееся время для таймера <color=red>{}</color> = {}", text, _remainingTime);
    // A record with 0.15 s left counts as run out.
    _isRunning = _remainingTime > SHORTEST_SECONDS;
    if (!_isRunning) Complete();
}

void Timer::Complete() {
    // Guarded, or a callback that fails would leave the timer to complete again in every frame.
    if (_onComplete) Guarded("a timer's callback", _onComplete);
    if (_onComplete2) Guarded("a timer's callback", _onComplete2);
    // Comes last, so that the timer ends without time or record whatever the callbacks did to it.
    Stop();
}

void Timer::WriteRecord() const {
    SaveData::SaveString(_key, TimerRecord::Now(_duration, _remainingTime).Text(_key), true);
}

} // namespace game
