#pragma once

#include "engine/animation/Clip.h"

#include <optional>

namespace engine {

/// -1 when nothing in the list has that `Name`.
template <class Named>
int IndexOfName(const std::vector<Named>& list, std::string_view name) {
    const auto found = std::find_if(list.begin(), list.end(), [&](const Named& each) { return each.Name == name; });
    return found == list.end() ? -1 : int(found - list.begin());
}

/// A rig's file: what all figures of one kind share. It lasts for the whole process.
struct Skeleton {
    struct Bone {
        std::string Name;
        /// -1 for none.
        int Parent;
        Vec2 Position;
        float Rotation;
        Vec2 Scale;
    };
    struct Slot {
        std::string Name;
        int OnBone;
        Affine Place;
        float Alpha;
        Color Shade;
    };
    /// A clip's tracks by bone and by slot; null where it has none.
    struct Binding {
        std::vector<const Clip::BoneTrack*> Bones;
        std::vector<const Clip::SlotTrack*> Slots;
    };

    static const Skeleton& Load(std::string_view name);
    const Binding& Bind(const Clip& clip) const;
    Affine Facing() const { return Affine::From({0, 0}, 0, {Mirror ? -1 : 1, 1}); }

    bool Mirror = false;
    std::vector<Bone> Bones;
    std::vector<Slot> Slots;
    /// The picture of every slot; the rig's own are the skin "".
    std::map<std::string, std::vector<Sprite>> Skins;
    /// Around the rest pose.
    Rect Bounds;

    mutable std::map<const Clip::Tracks*, Binding> Bindings;
};

} // namespace engine
