/*
 * Turns a clip sample, with an optional second one mixed in, into a matrix per bone and a picture,
 * matrix and alpha per slot, and adds the visible pieces to the draw list. Pose and the setters
 * only store their input and clear _solved. Solve does the work at the next Draw, or at once in
 * Pose when something rides on a bone. Bounds come from the rest pose and need no solving.
 */
#include "engine/animation/Rig.h"

#include "engine/animation/Skeleton.h"

#include <fmt/core.h>

namespace engine {
namespace {

/// How far beyond the standing figure a pose may reach: a fall, a lunge, flying pieces.
constexpr Vec2 POSE_REACH{4, 2};

struct BonePose {
    Vec2 Position{0, 0};
    float Rotation = 0;
    Vec2 Scale{1, 1};

    // The values are offsets on the rest pose, so a missing binding, track or curve leaves the
    // neutral ones: no shift, no turn, scale 1.
    BonePose(const Skeleton::Binding* binding, std::size_t bone, float time) {
        const Clip::BoneTrack* track = binding ? binding->Bones[bone] : nullptr;
        if (!track) return;
        if (!track->Position.Empty()) Position = track->Position.At(time);
        if (!track->Rotation.Empty()) Rotation = track->Rotation.At(time).x;
        if (!track->Scale.Empty()) Scale = track->Scale.At(time);
    }

    void MixIn(const BonePose& other, float share) {
        Position = Lerp(Position, other.Position, share);
        // Turns the shorter way round: from 350 to 10 degrees the remainder of -340 is 20, so a
        // share of 0.5 gives 360 and not 180.
        Rotation += std::remainder(other.Rotation - Rotation, 360.0f) * share;
        Scale = Lerp(Scale, other.Scale, share);
    }
};

} // namespace

Rig::Rig(std::string_view name, int sortingOrder)
    : SpriteRenderer({}, sortingOrder), _skeleton(Skeleton::Load(name)), _held(_skeleton.Slots.size()) {}

bool Rig::IsMirrored() const {
    return _skeleton.Mirror;
}

bool Rig::HasSkin(const std::string& skin) const {
    return _skeleton.Skins.contains(skin);
}

void Rig::SetSkin(std::string skin) {
    _skin = std::move(skin);
    _solved = false;
}

void Rig::SetSlotSprite(std::string_view slot, engine::Sprite sprite) {
    const int index = IndexOfName(_skeleton.Slots, slot);
    if (index < 0) throw std::invalid_argument(fmt::format("the rig has no slot \"{}\"", slot));
    _held[index] = sprite;
    _solved = false;
}

void Rig::Attach(std::string_view bone, Object& child) {
    const int index = IndexOfName(_skeleton.Bones, bone);
    if (index < 0) throw std::invalid_argument(fmt::format("the rig has no bone \"{}\"", bone));
    _riders.emplace_back(index, child);
}

void Rig::Pose(Sample current, Sample fading, float fadingShare) {
    _current = current;
    _fading = fading;
    _fadingShare = fadingShare;
    _solved = false;
    for (const auto& [bone, rider] : _riders) {
        if (!rider) continue;
        Solve();
        const Affine& place = _bones[bone];
        const float mirror = _skeleton.Mirror ? -1 : 1;
        rider->SetLocalPosition(place.Origin);
        // In a mirrored rig the bone's x axis is flipped. Negating it before taking the angle, and
        // flipping the child by its scale, avoids a half turn: a bone at 30 degrees gives the
        // child -30 and a scale of -1.
        rider->SetRotation(Degrees(std::atan2(place.X.y * mirror, place.X.x * mirror)));
        rider->SetScale({mirror, 1});
    }
}

void Rig::Solve() const {
    if (std::exchange(_solved, true)) return;
    const auto* current = _current.Motion ? &_skeleton.Bind(*_current.Motion) : nullptr;
    const auto* fading = _fading.Motion && _fadingShare > 0 ? &_skeleton.Bind(*_fading.Motion) : nullptr;

    _bones.resize(_skeleton.Bones.size());
    for (std::size_t i = 0; i < _bones.size(); ++i) {
        const auto& rest = _skeleton.Bones[i];
        BonePose pose(current, i, _current.Time);
        if (fading) pose.MixIn(BonePose(fading, i, _fading.Time), _fadingShare);
        // Skeleton files name only earlier bones as parents, so the parent's matrix already
        // belongs to this pose.
        _bones[i] = (rest.Parent < 0 ? _skeleton.Facing() : _bones[rest.Parent]) *
                    Affine::From(rest.Position + pose.Position, rest.Rotation + pose.Rotation, rest.Scale * pose.Scale);
    }

    const bool clipHasSkin = _current.Motion && !_current.Motion->Skin().empty();
    const auto& skinName = clipHasSkin ? _current.Motion->Skin() : _skin;
    // A skin this rig lacks falls back to the rig's own pictures, where the lookup would otherwise
    // throw.
    const auto& skin = _skeleton.Skins.at(HasSkin(skinName) ? skinName : "");
    _pieces.resize(_skeleton.Slots.size());
    for (std::size_t i = 0; i < _pieces.size(); ++i) {
        const auto& slot = _skeleton.Slots[i];
        // A held picture beats the skin, but the clip's sprite keys below beat both. Slots follow
        // the current clip alone; the fading one moves only bones.
        Piece& piece = _pieces[i] = {_held[i] ? _held[i] : skin[i], _bones[slot.OnBone] * slot.Place, slot.Alpha};
        const Clip::SlotTrack* track = current ? current->Slots[i] : nullptr;
        if (!track) continue;
        if (!track->Alpha.Empty()) piece.Alpha = Clamp01(track->Alpha.At(_current.Time).x);
        // The last key that is not after the current time wins: with keys at 0, 0.2 and 0.5, time
        // 0.3 shows the second.
        for (const auto& [time, sprite] : track->Sprites)
            if (time <= _current.Time) piece.Picture = sprite;
    }
}

Rect Rig::Bounds() const {
    return GetObject().WorldMatrix().Bounds(_skeleton.Bounds);
}

Rect Rig::CullingBounds() const {
    return Bounds().Grown(POSE_REACH);
}

void Rig::Draw(DrawList& list) const {
    Solve();
    const Affine toWorld = GetObject().DrawMatrix();
    // Ink under a faded figure would show through it, so it fades much sooner.
    for (const Piece& piece : _pieces)
        if (const float alpha = piece.Alpha * Color.A; piece.Picture && alpha > 0 && piece.Picture.Silhouette())
            list.AddSprite(piece.Picture.Silhouette(), toWorld * piece.Place,
                           colors::INK.WithAlpha(alpha * alpha * alpha));
    // A second pass, so that no silhouette is added after a neighbouring piece's picture.
    for (std::size_t i = 0; i < _pieces.size(); ++i)
        if (const Piece& piece = _pieces[i]; piece.Picture && piece.Alpha > 0)
            list.AddSprite(piece.Picture, toWorld * piece.Place,
                           Color * _skeleton.Slots[i].Shade.WithAlpha(piece.Alpha));
}

} // namespace engine
