#pragma once

#include "engine/physics/Collider.h"

#include <box2d/b2_distance.h>
#include <box2d/b2_math.h>

#include <array>
#include <optional>

namespace engine {

inline b2Vec2 ToBox2D(Vec2 v) {
    return {v.x, v.y};
}
inline Vec2 FromBox2D(b2Vec2 v) {
    return {v.x, v.y};
}

/// A convex shape: up to four corners, rounded by a radius.
struct Hull {
    std::array<b2Vec2, 4> Corners;
    int Count = 0;
    float Radius = 0;

    static Hull Of(const ColliderSettings& settings, const Affine& place);
    static Hull OfPoint(Vec2 point) { return {{ToBox2D(point)}, 1}; }

    Rect Bounds() const;
    bool IsUprightBox() const { return Count == 4 && Corners[0].y == Corners[1].y; }
    bool Resembles(const Hull& other) const;
    /// The gap to another hull, and the nearest point of this one.
    b2DistanceOutput DistanceTo(const Hull& other) const;
    bool Touches(const Hull& other) const;
    /// For this hull, which came to where it is along `path`: the share of the path after which it met the other.
    std::optional<float> MetOnPath(Vec2 path, const Hull& other) const;
};

} // namespace engine
