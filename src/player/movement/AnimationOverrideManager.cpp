/*
 * Swaps the clips of the animator on this object for those of a named set. `Prepare` lays an
 * override controller over the animator's own and makes each set list the animator's clips; it
 * runs from `Start` or from the first `ChangeAnimationSet`. A change then gathers the set's
 * replacements by clip name and applies them to the override controller.
 */
#include "player/movement/AnimationOverrideManager.h"

#include "engine/animation/Animator.h"

#include <map>

namespace game {

// The loadout restore may dress the player before this has started, so whichever comes first prepares.
void AnimationOverrideManager::Prepare() {
    // A successful run happens once. After a failure the pointer is still null, so the next call
    // tries again.
    if (overrideController) return;
    animator = GetObject().Get<Animator>();
    if (!animator || !animator->Controller()) {
        Log::Warning("Animator не найден или не имеет контроллера!");
        return;
    }
    overrideController = std::make_shared<OverrideController>(*animator->Controller());
    animator->SetOverrideController(overrideController);
    CompleteSets();
}

// With animator clips Idle and Run, a set that lists Run and Jump loses Jump, gains Idle without a
// replacement, and ends up as Idle, Run.
void AnimationOverrideManager::CompleteSets() {
    const auto& clips = animator->Controller()->Clips;
    if (clips.empty()) {
        Log::Warning("В аниматоре нет анимаций!");
        return;
    }
    for (auto& set : animationSets) {
        auto& pairs = set.animations;
        // A replacement is looked up by the name of an animator clip, so a pair with another name
        // could not be used.
        std::erase_if(pairs, [&](const AnimationClipPair& pair) {
            return std::none_of(clips.begin(), clips.end(),
                                [&](const Clip* clip) { return clip->Name() == pair.ClipName; });
        });
        for (const Clip* clip : clips)
            if (std::none_of(pairs.begin(), pairs.end(),
                             [&](const auto& pair) { return pair.ClipName == clip->Name(); }))
                pairs.push_back({clip->Name()});
        // Stable, so two pairs for one clip keep their order, and the later one with a replacement
        // wins in `ChangeAnimationSet`.
        std::stable_sort(pairs.begin(), pairs.end(),
                         [](const auto& a, const auto& b) { return a.ClipName < b.ClipName; });
        if (DebugMode)
            Log::Info("Обновлен AnimationSet: <color=yellow>{0}</color>. Количество анимаций: <color=cyan>{1}</color>",
                      set.setName, pairs.size());
    }
}

void AnimationOverrideManager::ChangeAnimationSet(const std::string& setName) {
    Prepare();
    const auto set =
        std::find_if(animationSets.begin(), animationSets.end(), [&](const auto& s) { return s.setName == setName; });
    if (set == animationSets.end()) {
        Log::Error("Animation set '{}' not found!", setName);
        return;
    }

    std::map<std::string, const Clip*> replacements;
    for (const auto& pair : set->animations) {
        if (DebugMode) {
            Log::Info("Found animation set: {}", setName);
            Log::Info("Number of animations in set: {0}", set->animations.size());
            Log::Info("Clip Name: {}, Clip: {}", pair.ClipName, pair.clip ? pair.clip->Name() : "null");
        }
        // Pairs filled in by `CompleteSets` have no replacement. Skipping them keeps null out of
        // the map, whose values are used without a check below.
        if (!pair.clip) continue;
        replacements[pair.ClipName] = pair.clip;
        if (DebugMode) Log::Info("Added to dictionary: {}", pair.ClipName);
    }
    // Still null when `Prepare` found no animator or no controller.
    if (!overrideController) return;

    const auto clipPairs = overrideController->GetOverrides();
    for (const auto& pair : clipPairs) {
        // The key is the animator's own clip, not the one now played for it, so a change works the
        // same whichever set was worn before.
        const Clip& base = *pair.first;
        if (DebugMode) Log::Info("Looking for replacement for: {}", base.Name());
        const auto replacement = replacements.find(base.Name());
        if (replacement == replacements.end()) {
            Log::Warning("Animation clip '{}' not found in set '{}'", base.Name(), setName);
            continue;
        }
        overrideController->SetOverride(base, replacement->second);
        if (DebugMode) Log::Info("Found replacement: {}", replacement->second->Name());
    }
}

} // namespace game
