#pragma once

#include "engine/animation/Clip.h"
#include "engine/graphics/SpriteRenderer.h"

namespace engine {

struct Skeleton;

/// A cut-out figure. To the game it is one sprite: one colour, one sorting order, one bounding box. Its pose is worked
/// out only when something asks for it.
class Rig final : public SpriteRenderer {
public:
    /// A clip at a time in seconds.
    struct Sample {
        const Clip* Motion = nullptr;
        float Time = 0;
    };

    /// From `animation/rigs/<name>.json`.
    explicit Rig(std::string_view name, int sortingOrder = 0);

    bool IsMirrored() const;
    bool HasSkin(const std::string& skin) const;
    /// The skin for clips that have none of their own.
    void SetSkin(std::string skin);
    /// Puts a picture in a slot whatever the skin: the weapon in the hand. No picture gives the slot back.
    void SetSlotSprite(std::string_view slot, engine::Sprite sprite);
    /// Lets a child of the rig's object, such as a collider, ride on a bone.
    void Attach(std::string_view bone, Object& child);

    /// Shows `current`, with `fadingShare` of `fading` mixed in.
    void Pose(Sample current, Sample fading, float fadingShare);

    /// The standing figure, whatever its pose: where to aim effects and texts.
    Rect Bounds() const override;
    Rect CullingBounds() const override;
    void Draw(DrawList& list) const override;

private:
    struct Piece {
        engine::Sprite Picture;
        Affine Place;
        float Alpha = 1;
    };

    void Solve() const;

    const Skeleton& _skeleton;
    std::string _skin;
    std::vector<engine::Sprite> _held;
    std::vector<std::pair<int, Ref<Object>>> _riders;
    Sample _current;
    Sample _fading;
    float _fadingShare = 0;

    mutable std::vector<Affine> _bones;
    mutable std::vector<Piece> _pieces;
    mutable bool _solved = false;
};

} // namespace engine
