#pragma once

#include "engine/animation/Clip.h"

#include <optional>

namespace engine {

enum class ParameterType { Float, Int, Bool, Trigger };

struct AnimatorParameter {
    std::string Name;
    ParameterType Type = ParameterType::Float;
    float Default = 0;
};

/// A state machine over clips, as read from `animation/controllers`. It is shared; an `Animator` plays it.
struct AnimatorController {
    struct Condition {
        enum class Test { Greater, Less, Equal, NotEqual };
        int Parameter;
        Test Comparison;
        float Value;
    };
    struct Transition {
        int To;
        std::vector<Condition> Conditions;
        std::optional<float> ExitTime;
        float Blend;
        bool HasTrigger;
    };
    struct State {
        std::string Name;
        std::string Tag;
        const Clip* Motion;
        float Speed;
        /// -1 for none.
        int SpeedParameter;
        std::vector<Transition> Transitions;
    };

    /// Lasts for the whole process. Throws a `DataError` for a fault in the controller, its rig or its clips.
    static const AnimatorController& Load(std::string_view name);
    /// -1 when there is none.
    int FindParameter(std::string_view name) const;
    int FindState(std::string_view name) const;

    std::string Name;
    std::string RigName;
    std::string Skin;
    /// Those that its states play, in the order of the states.
    std::vector<const Clip*> Clips;
    std::vector<AnimatorParameter> Parameters;
    std::vector<State> States;
    std::vector<Transition> AnyState;
};

/// Replacements for some of a controller's clips.
class OverrideController {
public:
    /// A clip of the controller, and what is played for it: null for itself.
    using Pair = std::pair<const Clip*, const Clip*>;

    explicit OverrideController(const AnimatorController& base);
    const std::vector<Pair>& GetOverrides() const { return _pairs; }
    void SetOverride(const Clip& base, const Clip* replacement);
    const Clip& Resolve(const Clip& base) const;

private:
    std::vector<Pair> _pairs;
};

} // namespace engine
