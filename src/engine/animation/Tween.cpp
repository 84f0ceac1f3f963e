/*
 * Runs value changes, and sequences of them, from a list that AdvanceTweens walks. A tween is
 * listed when it is created, and its handles share one TweenState, which the setters change. Each
 * step adds the frame's time and calls Seek, which works out cycle and position; Show then applies
 * the value or passes the position on to a sequence's members. Members leave the list, and their
 * sequence moves them. Tweens that have ended or lost their target are dropped after the walk.
 */
#include "engine/animation/Tween.h"

#include "engine/Application.h"
#include "engine/FrameSteps.h"
#include "engine/base/AppState.h"
#include "engine/base/Time.h"
#include "engine/scene/Scenes.h"

#include <limits>

namespace engine {

namespace {

constexpr double FOR_EVER = std::numeric_limits<double>::infinity();
/// Frames that add up to a tween's length but for rounding complete it.
constexpr double TOLERANCE = 1e-5;

float Eased(Ease ease, float t) {
    constexpr float OVERSHOOT = 1.70158f;
    const float left = 1 - t;
    // Both ends are exact whatever the curve, so a tween can finish on its very target value.
    if (t <= 0 || t >= 1) return Clamp01(t);
    switch (ease) {
    case Ease::Linear: return t;
    case Ease::InQuad: return t * t;
    case Ease::OutQuad: return 1 - left * left;
    case Ease::InOutQuad: return t < 0.5f ? 2 * t * t : 1 - 2 * left * left;
    case Ease::OutCubic: return 1 - left * left * left;
    case Ease::InOutSine: return (1 - std::cos(PI * t)) / 2;
    case Ease::InCirc: return 1 - std::sqrt(1 - t * t);
    // Dips below 0 first: at 0.5 it is 0.25 * (1.35 - 1.70), about -0.09. OutBack mirrors it and
    // gives about 1.09 there.
    case Ease::InBack: return t * t * ((OVERSHOOT + 1) * t - OVERSHOOT);
    case Ease::OutBack: return 1 - Eased(Ease::InBack, left);
    }
    return t;
}

} // namespace

/// A tween, a sequence of them, or a callback in a sequence, which is a tween of no length.
struct TweenState {
    struct Member {
        double Start;
        std::shared_ptr<TweenState> State;
    };

    Ref<const Tracked> Target;
    double Seconds = 0;
    double Delay = 0;
    Ease Easing = Ease::OutQuad;
    int Loops = 1;
    Loop Looping = Loop::Restart;
    std::function<Tween::Apply()> Begin;
    Tween::Apply Apply;
    std::function<void()> Completed;
    std::vector<Member> Members;
    double LastAppendedStart = 0;

    double Elapsed = 0;
    double Cycle = 0;
    /// Within the cycle; negative before the start.
    double Position = -1;
    // Keeps a second Seek at the end from running Completed again. Seeking a member back, as a
    // looping sequence does, clears it.
    bool AtEnd = false;
    bool Ended = false;
    bool InSequence = false;

    // The delay counts once and not per loop: a delay of 1 and 3 loops of 2 seconds give 7.
    double Length() const { return Loops < 0 ? FOR_EVER : Delay + Seconds * Loops; }
    bool OutlivesScenes() const { return Target && Target->OutlivesScenes(); }
    bool LostTarget() const {
        if (Target.Id() != 0 && !Target) return true;
        return std::any_of(Members.begin(), Members.end(), [](const Member& m) { return m.State->LostTarget(); });
    }
    bool IsPlaying() const { return !Ended && !LostTarget(); }

    void End() {
        Ended = true;
        for (const Member& member : Members) member.State->End();
    }

    /// Shows the state at this time since the start, and runs the callbacks passed on the way there.
    void Seek(double time) {
        const bool atEnd = time >= Length() - TOLERANCE;
        if (Ended || (atEnd && AtEnd) || (time < Delay - TOLERANCE && Position < 0)) return;
        AtEnd = atEnd;

        const double running = std::max(time - Delay, 0.0);
        // At the end the last cycle is named outright, as the division would go one too far: 2
        // loops of 1 second at time 2 give 2, but the last cycle is 1.
        const double cycle = atEnd ? Loops - 1 : Seconds > 0 ? std::floor(running / Seconds) : 0;
        // Finishes the old cycle while Cycle still tells its direction, so members near its end
        // are reached. Restart then winds back to 0, and a yoyo turns where it stands: with cycles
        // of 1 second, a step from 0.9 to 1.2 shows 1 and then 0.8.
        if (cycle > Cycle) {
            Show(RunsBackwards() ? 0 : Seconds);
            if (Looping == Loop::Restart) Show(0);
        }
        Cycle = cycle;
        const double position = atEnd ? Seconds : running - cycle * Seconds;
        Show(RunsBackwards() ? Seconds - position : position);

        if (!atEnd || Ended) return;
        // Comes before the callback, which thus finds the tween already over. A member stays open,
        // because its sequence may loop and seek it again.
        if (!InSequence) End();
        if (const auto callback = Completed) Guarded("a tween's callback", callback);
    }

    /// A tween that throws is given up, or it would do so in every frame.
    void SeekGuarded(double time) {
        try {
            Seek(time);
        } catch (...) {
            Log::CurrentException("a tween");
            End();
        }
    }

private:
    bool RunsBackwards() const { return Looping == Loop::Yoyo && std::fmod(Cycle, 2) == 1; }

    void Show(double position) {
        // Going back, members are taken last to first, so where two change the same value the
        // earlier one writes last and its start remains.
        const bool backwards = position < std::exchange(Position, position);
        // Cleared as it is called, so the starting value is read once and later loops reuse it.
        if (Begin) Apply = std::exchange(Begin, nullptr)();
        if (Apply) Apply(Seconds > 0 ? Eased(Easing, float(position / Seconds)) : 1);
        for (std::size_t i = 0; i < Members.size(); ++i) {
            // A copy, because a callback may add members and so move the vector's storage.
            const Member member = Members[backwards ? Members.size() - 1 - i : i];
            member.State->Seek(position - member.Start);
        }
    }
};

namespace {

struct RunningTweens {
    std::vector<std::shared_ptr<TweenState>> All;

    RunningTweens() {
        Scenes::OnBetweenScenes().Subscribe([] {
            for (const auto& tween : AppState<RunningTweens>().All)
                if (!tween->InSequence && !tween->OutlivesScenes()) tween->End();
        });
    }
};

std::shared_ptr<TweenState> StartTween() {
    return AppState<RunningTweens>().All.emplace_back(std::make_shared<TweenState>());
}

void Stop(const std::shared_ptr<TweenState>& tween, bool complete) {
    if (complete && tween->IsPlaying() && tween->Length() < FOR_EVER) tween->SeekGuarded(tween->Length());
    tween->End();
}

bool Drives(const TweenState& tween, const Tracked& target) {
    return tween.Target.Get() == &target && !tween.InSequence && tween.IsPlaying();
}

// Holds the state by value, so the wait does not depend on the handle. It also ends when the
// target dies, since the test is IsPlaying.
Task<> AwaitEnd(std::shared_ptr<TweenState> tween, CancelToken token) {
    if (!tween || !tween->IsPlaying()) co_return;
    if (tween->OutlivesScenes()) co_await OutliveScene();
    std::function<bool()> ended = [tween] { return !tween->IsPlaying(); };
    co_await WaitUntil(std::move(ended), token);
}

} // namespace

Tween Tween::Custom(const Tracked& target, float seconds, std::function<Apply()> begin) {
    Tween tween;
    tween._state = StartTween();
    tween._state->Target = target;
    tween._state->Seconds = std::max(seconds, 0.0f);
    tween._state->Begin = std::move(begin);
    return tween;
}

Tween Tween::SetEase(Ease ease) const {
    if (_state) _state->Easing = ease;
    return *this;
}

Tween Tween::SetDelay(float seconds) const {
    if (_state) _state->Delay = std::max(seconds, 0.0f);
    return *this;
}

Tween Tween::SetLoops(int count, Loop loop) const {
    if (!_state) return *this;
    _state->Loops = count == 0 ? 1 : count;
    _state->Looping = loop;
    return *this;
}

Tween Tween::OnComplete(std::function<void()> callback) const {
    if (_state) _state->Completed = std::move(callback);
    return *this;
}

void Tween::Kill(bool complete) const {
    // A copy, because a callback may assign to this handle.
    if (const auto state = _state) Stop(state, complete);
}

Task<> Tween::Finished(CancelToken token) const {
    return AwaitEnd(_state, std::move(token));
}

// A sequence has no Apply of its own, so easing does not act on it and members get the plain
// position.
Sequence::Sequence() {
    _state = StartTween();
}

Sequence& Sequence::Append(const Tween& tween) {
    // After A of 2 seconds is appended and B of 3 joined to it, the next Append starts at 3.
    _state->LastAppendedStart = _state->Seconds;
    return Join(tween);
}

Sequence& Sequence::Join(const Tween& tween) {
    if (!tween._state) return *this;
    tween._state->InSequence = true;
    _state->Members.push_back({_state->LastAppendedStart, tween._state});
    // The length is read here, so a tween's delay and loops must be set before it joins.
    _state->Seconds = std::max(_state->Seconds, _state->LastAppendedStart + tween._state->Length());
    return *this;
}

Sequence& Sequence::AppendInterval(float seconds) {
    // The interval counts as the last thing appended: a Join after it starts with the interval,
    // not behind it.
    _state->LastAppendedStart = _state->Seconds;
    _state->Seconds += std::max(seconds, 0.0f);
    return *this;
}

Sequence& Sequence::SetTarget(const Tracked& target) {
    _state->Target = target;
    return *this;
}

void Tweens::Kill(const Tracked& target, bool complete) {
    // Callbacks may start tweens, which are not meant.
    const auto tweens = AppState<RunningTweens>().All;
    for (const auto& tween : tweens)
        if (Drives(*tween, target)) Stop(tween, complete);
}

bool Tweens::IsTweening(const Tracked& target) {
    const auto& tweens = AppState<RunningTweens>().All;
    return std::any_of(tweens.begin(), tweens.end(), [&](const auto& tween) { return Drives(*tween, target); });
}

void frame::AdvanceTweens() {
    auto& tweens = AppState<RunningTweens>().All;
    const bool paused = Application::Current().IsGamePaused();
    // The count is taken beforehand, so tweens started by callbacks wait for the next call.
    // Indices stay valid when the list grows.
    for (std::size_t i = 0, count = tweens.size(); i < count; ++i) {
        TweenState& tween = *tweens[i];
        if (tween.InSequence) continue;
        if (!tween.IsPlaying()) {
            tween.End();
        } else if (!paused || tween.OutlivesScenes()) {
            // During a pause only tweens that outlive scenes get here, and they run on real time.
            tween.Elapsed += paused ? Time::RealDelta() : Time::Delta();
            tween.SeekGuarded(tween.Elapsed);
        }
    }
    std::erase_if(tweens, [](const auto& tween) { return tween->Ended || tween->InSequence; });
}

} // namespace engine
