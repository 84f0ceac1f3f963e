#pragma once

#include "engine/animation/AnimatorController.h"
#include "engine/base/Event.h"
#include "engine/scene/Object.h"

namespace engine {

class Rig;

struct AnimatorStateInfo {
    std::string_view Name;
    std::string_view Tag;
    /// The state's clip as it is played, overrides and all.
    const Clip* Motion = nullptr;
    /// In seconds, at the state's present speed.
    float Length = 0;
    /// 1 at the end of the clip; it runs on past that.
    float NormalizedTime = 0;
};

/// Plays a controller on the rig on its own object, whether or not anything is drawn. When its object is deactivated it
/// goes back to the entry state and the parameters' defaults.
class Animator final : public Component {
public:
    explicit Animator(const AnimatorController* controller = nullptr);
    /// Adds a rig and an animator for the named controller.
    static Animator& AddWithRig(Object& object, std::string_view controller, int sortingOrder = 0);

    const AnimatorController* Controller() const { return _controller; }
    /// Starts the new controller from its entry state; parameters of the same name keep their values.
    void SetController(const AnimatorController* controller);
    void SetOverrideController(std::shared_ptr<const OverrideController> overrides);

    // An unknown parameter is a warning, and reads as 0.
    void SetFloat(std::string_view name, float value);
    void SetInteger(std::string_view name, int value) { SetFloat(name, float(value)); }
    void SetBool(std::string_view name, bool value) { SetFloat(name, value ? 1 : 0); }
    /// Stays set until a transition uses it up.
    void SetTrigger(std::string_view name) { SetFloat(name, 1); }
    void ResetTrigger(std::string_view name) { SetFloat(name, 0); }
    float GetFloat(std::string_view name) const;
    int GetInteger(std::string_view name) const { return int(GetFloat(name)); }
    bool GetBool(std::string_view name) const { return GetFloat(name) != 0; }

    bool HasState(std::string_view name) const { return _controller && _controller->FindState(name) >= 0; }
    /// Makes the state current at once, from its beginning. An unknown one is a warning.
    void Play(std::string_view state, float normalizedTime = 0);
    AnimatorStateInfo CurrentState() const;

    /// The clips' events of this name. An event that nobody listens to is an error.
    Event<const AnimationEvent&>& On(const std::string& name) { return _events[name]; }
    /// How far the clip's root moved in this frame, in the world. The listener moves the object.
    Event<Vec2> OnRootMotion;

private:
    friend class Animators;

    struct Playhead {
        int State = 0;
        float Time = 0;
    };

    void OnEnable() override;
    void OnDisable() override;
    int ParameterIndex(std::string_view name) const;
    void Advance(float seconds);
    void TakeTransition();
    bool CanTake(const AnimatorController::Transition& transition) const;
    void Enter(int state, float blend);
    float SpeedOf(int state) const;
    const Clip& ClipOf(int state) const;
    void FireEvents(const Clip& clip, float from, float to, bool includeFrom);
    void ShowPose();

    const AnimatorController* _controller = nullptr;
    std::shared_ptr<const OverrideController> _overrides;
    std::vector<float> _values;
    std::map<std::string, Event<const AnimationEvent&>> _events;
    Ref<Rig> _rig;

    Playhead _current;
    Playhead _fading;
    float _blendSeconds = 0;
    float _blendLeft = 0;
    bool _justEntered = true;
    /// Counts the states entered, so that a handler that plays another state is noticed.
    unsigned _entries = 0;
    bool _listed = false;
};

} // namespace engine
