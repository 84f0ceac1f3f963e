/*
 * Plays a controller's states on a rig. Each frame an animator takes at most one transition, moves
 * its playhead, raises root motion and events, and then poses the rig. Playhead time is counted in
 * clip lengths and runs on past 1, so its whole part is the number of finished rounds. Every
 * change of state goes through one function that counts entries, and the count tells the frame's
 * later steps that a handler has switched states under them.
 */
#include "engine/animation/Animator.h"

#include "engine/FrameSteps.h"
#include "engine/animation/Rig.h"
#include "engine/base/AppState.h"
#include "engine/base/Log.h"
#include "engine/base/Time.h"

namespace engine {
namespace {

/// Where in its clip a normalised time falls, in seconds.
float ClipTime(const Clip& clip, float normalized) {
    // A time of 2.25 in a clip of 2 s gives 0.5 s when it loops, and 2 s, its end, when it does
    // not.
    return (clip.Loops() ? normalized - std::floor(normalized) : Clamp01(normalized)) * clip.Length();
}

/// How far the root has come since the clip began, over all its rounds.
Vec2 RootTravel(const Clip& clip, float normalized) {
    const Curve& root = clip.GetTracks().Root;
    // Each finished round adds the whole way from start to end, so travel does not jump back at
    // the seam. With a steady root that moves 3 units a round, going from 0.9 to 1.1 gives 3.3 -
    // 2.7 = 0.6. The root curve must have keys.
    const float rounds = clip.Loops() ? std::floor(normalized) : 0;
    return (root.At(clip.Length()) - root.At(0)) * rounds + root.At(ClipTime(clip, normalized));
}

} // namespace

/// The animators that run, in the order in which they were enabled.
class Animators {
public:
    std::vector<Ref<Animator>> Running;

    void Advance() {
        // Handlers may enable animators and so grow the list. The count is fixed beforehand, which
        // leaves newcomers to the next frame, and the reference is copied because growth can move
        // the elements.
        for (std::size_t i = 0, count = Running.size(); i < count; ++i)
            if (const auto animator = Running[i]; animator && animator->IsRunning()) animator->Advance(Time::Delta());
        // Clearing the mark together with the entry lets the animator be listed again later. One
        // that was disabled and enabled again in between stays listed once.
        std::erase_if(Running, [](const Ref<Animator>& each) { return !each || !(each->_listed = each->IsRunning()); });
    }
};

void frame::AdvanceAnimators() {
    AppState<Animators>().Advance();
}

Animator::Animator(const AnimatorController* controller) {
    SetController(controller);
}

Animator& Animator::AddWithRig(Object& object, std::string_view controller, int sortingOrder) {
    const auto& loaded = AnimatorController::Load(controller);
    object.Add<Rig>(loaded.RigName, sortingOrder).SetSkin(loaded.Skin);
    return object.Add<Animator>(&loaded);
}

void Animator::OnEnable() {
    if (!std::exchange(_listed, true)) AppState<Animators>().Running.emplace_back(*this);
    _rig = GetObject().Get<Rig>();
    if (_rig && _controller) _rig->SetSkin(_controller->Skin);
    ShowPose();
}

void Animator::OnDisable() {
    // An animator that is itself switched off keeps its state and values; only the deactivation of
    // its object resets them.
    if (!IsEnabled() || !_controller) return;
    for (std::size_t i = 0; i < _values.size(); ++i) _values[i] = _controller->Parameters[i].Default;
    Enter(0, 0);
}

void Animator::SetController(const AnimatorController* controller) {
    std::vector<float> values;
    if (controller)
        for (const auto& parameter : controller->Parameters) {
            // The old index has to be looked up while the old controller is still set. A pending
            // trigger is not carried over, so it cannot fire a transition in the new controller.
            const int old = _controller ? _controller->FindParameter(parameter.Name) : -1;
            values.push_back(old >= 0 && parameter.Type != ParameterType::Trigger ? _values[old] : parameter.Default);
        }
    _controller = controller;
    _values = std::move(values);
    // Overrides are pairs made from the old controller's clips, so they go with it.
    _overrides.reset();
    // The fading playhead now holds a state index of the old controller. A blend of 0 keeps it
    // from being used.
    Enter(0, 0);
    if (_rig && controller) _rig->SetSkin(controller->Skin);
    ShowPose();
}

void Animator::SetOverrideController(std::shared_ptr<const OverrideController> overrides) {
    _overrides = std::move(overrides);
}

int Animator::ParameterIndex(std::string_view name) const {
    const int index = _controller ? _controller->FindParameter(name) : -1;
    if (index < 0) Log::Warning("The animator of {} has no parameter \"{}\".", GetObject().Path(), name);
    return index;
}

void Animator::SetFloat(std::string_view name, float value) {
    if (const int index = ParameterIndex(name); index >= 0) _values[index] = value;
}

float Animator::GetFloat(std::string_view name) const {
    const int index = ParameterIndex(name);
    return index >= 0 ? _values[index] : 0;
}

void Animator::Play(std::string_view state, float normalizedTime) {
    if (!HasState(state)) return Log::Warning("The animator of {} has no state \"{}\".", GetObject().Path(), state);
    Enter(_controller->FindState(state), 0);
    // Entering resets the time, so the start time is set after it. Starting at 0.5 skips earlier
    // events, but one at exactly 0.5 still fires on the next advance.
    _current.Time = normalizedTime;
    ShowPose();
}

AnimatorStateInfo Animator::CurrentState() const {
    if (!_controller) return {};
    const auto& state = _controller->States[_current.State];
    const Clip& clip = ClipOf(_current.State);
    const float speed = SpeedOf(_current.State);
    // A clip of 2 s at speed 4 lasts 0.5 s. A stopped state reports the length at speed 1, which
    // avoids a division by zero.
    return {state.Name, state.Tag, &clip, clip.Length() / (speed > 0 ? speed : 1), _current.Time};
}

float Animator::SpeedOf(int state) const {
    constexpr float FASTEST = 1000;
    const auto& settings = _controller->States[state];
    const float speed = settings.Speed * (settings.SpeedParameter >= 0 ? _values[settings.SpeedParameter] : 1);
    // A negative product stops the state instead of playing it backwards, so time never runs back
    // through the events.
    return speed > 0 ? std::min(speed, FASTEST) : 0;
}

const Clip& Animator::ClipOf(int state) const {
    const Clip& clip = *_controller->States[state].Motion;
    return _overrides ? _overrides->Resolve(clip) : clip;
}

void Animator::Enter(int state, float blend) {
    // The state being left fades out from where it stood. If it was itself still blending in, the
    // older state is dropped at once.
    _fading = std::exchange(_current, {state, 0});
    _blendSeconds = _blendLeft = blend;
    _justEntered = true;
    ++_entries;
}

bool Animator::CanTake(const AnimatorController::Transition& transition) const {
    using Test = AnimatorController::Condition::Test;
    // Exit time is compared with the running count of rounds, so once a loop has passed 0.9 the
    // test holds in all later rounds too. A transition without conditions needs nothing more.
    if (transition.ExitTime && _current.Time < *transition.ExitTime) return false;
    return std::all_of(transition.Conditions.begin(), transition.Conditions.end(), [this](const auto& condition) {
        const float value = _values[condition.Parameter];
        switch (condition.Comparison) {
        case Test::Greater: return value > condition.Value;
        case Test::Less: return value < condition.Value;
        case Test::Equal: return value == condition.Value;
        case Test::NotEqual: break;
        }
        return value != condition.Value;
    });
}

void Animator::TakeTransition() {
    // Transitions from any state come before the state's own, and within a list the first that
    // fits wins.
    for (const auto* list : {&_controller->AnyState, &_controller->States[_current.State].Transitions})
        for (const auto& transition : *list) {
            // Without this, an any-state transition whose conditions stay true would restart its
            // own target every frame. One with a trigger may restart it, as the trigger is used up
            // below.
            const bool stays =
                list == &_controller->AnyState && transition.To == _current.State && !transition.HasTrigger;
            if (stays || !CanTake(transition)) continue;
            for (const auto& condition : transition.Conditions)
                if (_controller->Parameters[condition.Parameter].Type == ParameterType::Trigger)
                    _values[condition.Parameter] = 0;
            return Enter(transition.To, transition.Blend);
        }
}

void Animator::Advance(float seconds) {
    if (!_controller) return;
    TakeTransition();

    const Clip& clip = ClipOf(_current.State);
    const float from = _current.Time;
    // For example, 0.1 s at speed 2 in a clip of 0.5 s adds 0.4.
    const float to = _current.Time += seconds * SpeedOf(_current.State) / clip.Length();
    if (_blendLeft > 0) {
        _blendLeft -= seconds;
        _fading.Time += seconds * SpeedOf(_fading.State) / ClipOf(_fading.State).Length();
    }
    // This is read before any handler runs, because a handler that enters a state sets it again
    // for the next advance.
    const bool includeFrom = std::exchange(_justEntered, false);
    const unsigned entries = _entries;

    if (!clip.GetTracks().Root.Empty()) {
        Vec2 step = RootTravel(clip, to) - RootTravel(clip, from);
        if (_rig && _rig->IsMirrored()) step.x = -step.x;
        OnRootMotion.Raise(GetObject().WorldMatrix().Vector(step));
    }
    // If the root motion handler changed the state, this clip and its times are no longer current
    // and their events are dropped.
    if (_entries == entries) FireEvents(clip, from, to, includeFrom);
    ShowPose();
}

void Animator::FireEvents(const Clip& clip, float from, float to, bool includeFrom) {
    const unsigned entries = _entries;
    const int firstRound = clip.Loops() ? int(from) : 0;
    const int lastRound = clip.Loops() ? int(to) : 0;
    for (int round = firstRound; round <= lastRound; ++round)
        for (const AnimationEvent& event : clip.GetTracks().Events) {
            // In a looping clip of 2 s, an event at 0.5 s lies at 0.25, 1.25 and so on; a move
            // from 0.9 to 1.3 fires the second. The start of the span is left out except just
            // after entry, so no event fires twice where two frames meet.
            const float at = float(round) + event.Time / clip.Length();
            if (at > to || at < from || (at == from && !includeFrom)) continue;
            if (const auto found = _events.find(event.Name); found != _events.end() && found->second.HasSubscribers())
                found->second.Raise(event);
            else
                Log::Error("Nobody on {} listens to the event \"{}\" of \"{}\".", GetObject().Path(), event.Name,
                           clip.Name());
            if (_entries != entries) return;
        }
}

void Animator::ShowPose() {
    if (!_rig || !_controller) return;
    const auto sample = [this](const Playhead& playhead) {
        const Clip& clip = ClipOf(playhead.State);
        return Rig::Sample{&clip, ClipTime(clip, playhead.Time)};
    };
    // The share of the old pose falls from 1 to 0: with 0.1 s of 0.4 s left it is 0.25. Time left
    // implies a blend length above 0, so the division is sound.
    if (_blendLeft > 0)
        _rig->Pose(sample(_current), sample(_fading), _blendLeft / _blendSeconds);
    else
        _rig->Pose(sample(_current), {}, 0);
}

} // namespace engine
