/*
 * Reads a rig's file into bones, slots and skins once per name and keeps the result, so all
 * figures of a kind refer to the same object. Names become indices while reading. Bind does the
 * same for a clip's tracks at their first use with the rig, which spares later frames the search
 * by name.
 */
#include "engine/animation/Skeleton.h"

#include <fmt/core.h>

namespace engine {
namespace {

/// Far limbs are darkened towards this violet, not towards black.
constexpr Color SHADOW = Color::Hex(0x1d1433);

template <class Named>
int Require(const std::vector<Named>& list, const std::string& name, const Data& where, std::string_view what) {
    const int index = IndexOfName(list, name);
    if (index < 0) where.Fail(fmt::format("\"{}\" is not {}", name, what));
    return index;
}

Skeleton Read(const Data& file) {
    file.AllowOnly({"mirror", "bones", "slots", "skins"});
    // Set before the bones are read, because Facing uses it for their rest matrices.
    Skeleton skeleton{.Mirror = file["mirror"].Bool(false)};

    std::vector<Affine> rest;
    for (const Data& data : file["bones"].Items()) {
        data.AllowOnly({"name", "parent", "position", "rotation", "scale"});
        const Data parent = data["parent"];
        // The parent is searched among the bones read so far, so a later bone, or the bone itself,
        // is not accepted. Rig::Solve counts on this order to work in one pass.
        const Skeleton::Bone bone{
            data["name"].String(), parent ? Require(skeleton.Bones, parent.String(), parent, "an earlier bone") : -1,
            data["position"].Vector({0, 0}), data["rotation"].Float(0), data["scale"].Vector({1, 1})};
        rest.push_back((parent ? rest[bone.Parent] : skeleton.Facing()) *
                       Affine::From(bone.Position, bone.Rotation, bone.Scale));
        skeleton.Bones.push_back(bone);
    }

    std::vector<Sprite> own;
    for (const Data& data : file["slots"].Items()) {
        data.AllowOnly({"name", "bone", "sprite", "position", "rotation", "scale", "alpha", "shade"});
        const Skeleton::Slot slot{
            data["name"].String(), Require(skeleton.Bones, data["bone"].String(), data["bone"], "a bone"),
            Affine::From(data["position"].Vector({0, 0}), data["rotation"].Float(0), data["scale"].Vector({1, 1})),
            data["alpha"].Float(1), Lerp(colors::WHITE, SHADOW, data["shade"].Float(0))};
        skeleton.Slots.push_back(slot);
        own.push_back(Sprite::Load(data["sprite"]));
        // Slots that start without a picture or fully transparent don't widen the bounds.
        if (own.back() && slot.Alpha > 0)
            skeleton.Bounds = skeleton.Bounds.Joined((rest[slot.OnBone] * slot.Place).Bounds(own.back().Bounds()));
    }

    skeleton.Skins[""] = own;
    for (const auto& [name, changes] : file["skins"].Members()) {
        // Starts from the rig's own pictures, so a skin lists only the slots it changes.
        auto& sprites = skeleton.Skins[name] = own;
        for (const auto& [slot, sprite] : changes.Members())
            sprites[Require(skeleton.Slots, slot, sprite, "a slot")] = Sprite::Load(sprite);
    }
    return skeleton;
}

} // namespace

const Skeleton& Skeleton::Load(std::string_view name) {
    // Entries of a std::map never move, so references given out stay valid as more rigs are
    // loaded.
    static std::map<std::string, Skeleton, std::less<>> skeletons;
    if (const auto found = skeletons.find(name); found != skeletons.end()) return found->second;
    return skeletons.emplace(name, Read(Data::Load(fmt::format("animation/rigs/{}.json", name)))).first->second;
}

const Skeleton::Binding& Skeleton::Bind(const Clip& clip) const {
    // The key is the tracks and not the clip, so clips that share their tracks share one binding.
    const auto [place, added] = Bindings.try_emplace(&clip.GetTracks());
    Binding& binding = place->second;
    if (!added) return binding;
    binding.Bones.resize(Bones.size());
    binding.Slots.resize(Slots.size());
    // Tracks for bones this rig lacks are skipped, which lets one clip serve rigs of different
    // build.
    for (const auto& track : clip.GetTracks().Bones)
        if (const int bone = IndexOfName(Bones, track.Bone); bone >= 0) binding.Bones[bone] = &track;
    for (const auto& track : clip.GetTracks().Slots)
        if (const int slot = IndexOfName(Slots, track.Slot); slot >= 0) binding.Slots[slot] = &track;
    return binding;
}

} // namespace engine
