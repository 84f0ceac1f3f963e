#pragma once

#include "engine/base/Data.h"

namespace engine {

struct SpriteInfo;

/// A baked picture: a handle that stays valid for the whole process, and needs no screen.
class Sprite {
public:
    /// No picture.
    Sprite() = default;
    /// Throws a `DataError` when there is none of that name.
    static Sprite Load(std::string_view name);
    /// The sprite that a data field names; a fault names that field. An absent field gives no picture.
    static Sprite Load(const Data& name);
    /// No picture when there is none of that name.
    static Sprite Find(std::string_view name);

    explicit operator bool() const { return _info != nullptr; }
    bool operator==(const Sprite&) const = default;

    /// Empty for no picture.
    const std::string& Name() const;
    /// In interface pixels.
    Vec2 Size() const;
    /// In world units around the pivot, y up.
    Rect Bounds() const;
    /// The white, grown silhouette, with the same pivot; no picture when none was baked.
    Sprite Silhouette() const;
    /// For the renderer.
    const SpriteInfo* Info() const { return _info; }

private:
    explicit Sprite(const SpriteInfo* info) : _info(info) {}

    const SpriteInfo* _info = nullptr;
};

} // namespace engine
