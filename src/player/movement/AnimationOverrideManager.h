#pragma once

#include "core/Game.h"
#include "engine/animation/AnimatorController.h"

namespace game {

struct AnimationClipPair {
    /// One of the animator's own clips.
    std::string ClipName;
    /// What is played for it; may be null.
    const Clip* clip = nullptr;
};

struct AnimationSet {
    /// An armor's name.
    std::string setName;
    std::vector<AnimationClipPair> animations;
};

/// Dresses the player: each armor has a set of clips that take the place of those of the animator on this object.
class AnimationOverrideManager final : public Component {
public:
    bool DebugMode = false;
    std::vector<AnimationSet> animationSets;

    /// A clip that the set does not replace stays as the last set left it.
    void ChangeAnimationSet(const std::string& setName);

private:
    void Start() override { Prepare(); }
    void Prepare();
    void CompleteSets();

    Ref<Animator> animator;
    std::shared_ptr<OverrideController> overrideController;
};

} // namespace game
