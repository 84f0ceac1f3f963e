/*
 * Reads state machines from data files and resolves their names to indices and clip pointers, so
 * that playing needs no lookups for transitions. Reading goes in the order of dependence: rig and
 * skin, parameters, states, and last the transitions, which may point to any state. Faults are
 * reported on the data field that caused them. Loaded controllers are cached for the process and
 * shared by address, and an override list swaps clips for one user without touching them.
 */
#include "engine/animation/AnimatorController.h"

#include "engine/animation/Skeleton.h"
#include "engine/base/Assets.h"

#include <fmt/core.h>

namespace engine {
namespace {

/// The path of the asset that a data field names.
std::string Referred(const Data& name, std::string_view folder) {
    std::string path = fmt::format("animation/{}/{}.json", folder, name.String());
    // The check puts the error on the field that names the asset rather than on a file that cannot
    // be opened.
    if (!Assets::Exists(path)) name.Fail(fmt::format("there is no {}", path));
    return path;
}

/// A top-level member of a controller's file, or of the first file that it extends which has it.
Data Inherited(Data file, std::string_view member) {
    // The nearest file that has the member supplies all of it; lists are not merged along the
    // chain. Eight steps are allowed and a ninth fails, which is how a ring is found.
    constexpr int DEEPEST = 8;
    for (int depth = 0; !file[member] && file["extends"]; ++depth) {
        if (depth == DEEPEST) file["extends"].Fail("goes round in a ring");
        file = Data::Load(Referred(file["extends"], "controllers"));
    }
    return file[member];
}

const Clip& FindClip(const Data& sets, const Data& name) {
    for (const Data& set : sets.Items()) {
        // Called only for its check that the set exists. When two sets hold a clip of the same
        // name, the set listed first wins.
        Referred(set, "clips");
        for (const Clip& clip : Clip::LoadSet(set.String()))
            if (clip.Name() == name.String()) return clip;
    }
    name.Fail(fmt::format("is in none of the clip sets {}", sets.Text()));
}

int RequireParameter(const AnimatorController& controller, const Data& name) {
    const int index = controller.FindParameter(name.String());
    if (index < 0) name.Fail("is not a parameter");
    return index;
}

std::vector<AnimatorController::Transition> ReadTransitions(const AnimatorController& controller, const Data& list) {
    using Test = AnimatorController::Condition::Test;
    std::vector<AnimatorController::Transition> transitions;
    for (const Data& data : list.Items()) {
        data.AllowOnly({"to", "when", "exitTime", "blend"});
        AnimatorController::Transition transition{.To = controller.FindState(data["to"].String()),
                                                  .Blend = data["blend"].Float(0)};
        if (transition.To < 0) data["to"].Fail("is not a state");
        if (data["exitTime"]) transition.ExitTime = data["exitTime"].Float();
        for (const Data& condition : data["when"].Items()) {
            const int parameter = RequireParameter(controller, condition.At(0));
            transition.HasTrigger |= controller.Parameters[parameter].Type == ParameterType::Trigger;
            if (condition.Size() == 1) {
                // A condition of a name alone means "not 0", which fits a bool that is true or a
                // trigger that is set.
                transition.Conditions.push_back({parameter, Test::NotEqual, 0});
                continue;
            }
            const Data value = condition.At(2);
            // The operators must stand in the order of the Test enumeration, since the position
            // found is cast to it: "<" is at 1, which is Less. A bool becomes 1 or 0, the values
            // that SetBool stores.
            transition.Conditions.push_back({parameter, Test(condition.At(1).OneOf({">", "<", "==", "!="})),
                                             value.IsNumber() ? value.Float() : float(value.Bool())});
        }
        transitions.push_back(std::move(transition));
    }
    return transitions;
}

AnimatorController Read(std::string_view name) {
    const Data file = Data::Load(fmt::format("animation/controllers/{}.json", name));
    file.AllowOnly({"extends", "rig", "skin", "clips", "parameters", "anyState", "states"});

    AnimatorController controller{.Name = std::string(name)};
    const Data rig = Inherited(file, "rig");
    const Data skin = Inherited(file, "skin");
    Referred(rig, "rigs");
    controller.RigName = rig.String();
    controller.Skin = skin.String("");
    if (skin && !Skeleton::Load(controller.RigName).Skins.contains(controller.Skin))
        skin.Fail("is not a skin of the rig");

    // Parameters come before states and transitions, because both look them up by name. Their
    // positions here are also the positions of an animator's values.
    for (const Data& data : Inherited(file, "parameters").Items()) {
        data.AllowOnly({"name", "type", "default"});
        controller.Parameters.push_back({data["name"].String(),
                                         ParameterType(data["type"].OneOf({"float", "int", "bool", "trigger"})),
                                         data["default"].Float(0)});
    }

    const auto states = Inherited(file, "states").Items();
    if (states.empty()) file["states"].Fail("must have at least one state");
    for (const Data& data : states) {
        data.AllowOnly({"name", "clip", "tag", "speed", "speedParameter", "transitions"});
        const Clip* clip = &FindClip(Inherited(file, "clips"), data["clip"]);
        // States may share a clip, but it is listed once, so that an override list has a single
        // pair for it.
        if (std::find(controller.Clips.begin(), controller.Clips.end(), clip) == controller.Clips.end())
            controller.Clips.push_back(clip);
        controller.States.push_back(
            {data["name"].String(), data["tag"].String(""), clip, data["speed"].Float(1),
             data["speedParameter"] ? RequireParameter(controller, data["speedParameter"]) : -1});
    }
    // Transitions wait until all states are in, since a state may lead to one that is listed after
    // it.
    for (std::size_t i = 0; i < states.size(); ++i)
        controller.States[i].Transitions = ReadTransitions(controller, states[i]["transitions"]);
    controller.AnyState = ReadTransitions(controller, Inherited(file, "anyState"));
    return controller;
}

} // namespace

const AnimatorController& AnimatorController::Load(std::string_view name) {
    static std::map<std::string, AnimatorController, std::less<>> controllers;
    const auto found = controllers.find(name);
    // The file is read in full before anything is added, so one that throws leaves no entry and is
    // read again on the next call. Map entries do not move, which keeps the pointers held by
    // animators valid.
    return found != controllers.end() ? found->second : controllers.emplace(name, Read(name)).first->second;
}

int AnimatorController::FindParameter(std::string_view name) const {
    return IndexOfName(Parameters, name);
}

int AnimatorController::FindState(std::string_view name) const {
    return IndexOfName(States, name);
}

OverrideController::OverrideController(const AnimatorController& base) {
    for (const Clip* clip : base.Clips) _pairs.emplace_back(clip, nullptr);
}

void OverrideController::SetOverride(const Clip& base, const Clip* replacement) {
    // A clip that the controller does not play changes nothing here, and a null replacement brings
    // back the clip itself.
    for (Pair& pair : _pairs)
        if (pair.first == &base) pair.second = replacement;
}

const Clip& OverrideController::Resolve(const Clip& base) const {
    for (const Pair& pair : _pairs)
        if (pair.first == &base && pair.second) return *pair.second;
    return base;
}

} // namespace engine
