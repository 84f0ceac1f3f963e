#pragma once

#include "core/Game.h"

#include <functional>
#include <string>

namespace game {

/// A countdown that survives scene loads and restarts: while it runs it keeps a `TimerRecord` under its key. It counts
/// the time in the background in full, as it does the time that the game is closed.
class Timer final : public Tracked {
public:
    using Action = std::function<void()>;

    /// Less than this is as good as no time left.
    static constexpr float SHORTEST_SECONDS = 0.2f;

    /// Takes up the saved record, if there is one. When that has run out, the callbacks run before this returns.
    Timer(std::string key, float duration, Action onComplete, Action onComplete2);

    bool IsRunning() const { return _isRunning; }
    float Duration() const { return _duration; }
    float GetRemainingTime() const { return _remainingTime; }

    void Start();
    /// Ends the countdown without its callbacks.
    void Stop();
    void UpdateTimer(float deltaTime);

    // These act only on a running timer.
    void SetRemainingTime(float newTime);
    void ModifyRemainingTime(float deltaTime);

private:
    void Restore();
    void Complete();
    void WriteRecord() const;
    /// The seconds in the background since it last looked, or since it was made: its record counts those before.
    float TakeTimeInBackground();

    bool _isRunning = false;
    double _backgroundSeen = Time::BackgroundSeconds();
    float _duration;
    float _remainingTime;
    Action _onComplete;
    Action _onComplete2;
    std::string _key;
};

} // namespace game
