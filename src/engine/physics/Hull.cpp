/*
 * Turns collider settings into convex hulls in world space and measures the gaps between them with
 * Box2D's distance routine.
 */
#include "engine/physics/Hull.h"

namespace engine {
namespace {

const b2Transform IDENTITY({0, 0}, b2Rot(0));
constexpr float TOUCHING = 1e-4f;

// The proxy points at the hull's own corners, so the hull must outlive it.
b2DistanceProxy ProxyOf(const Hull& hull) {
    b2DistanceProxy proxy;
    proxy.Set(hull.Corners.data(), hull.Count, hull.Radius);
    return proxy;
}

} // namespace

Hull Hull::Of(const ColliderSettings& settings, const Affine& place) {
    const Vec2 half = settings.size * 0.5f;
    const auto corner = [&](float x, float y) { return ToBox2D(place.Point(settings.offset + Vec2{x, y})); };
    if (settings.shape == Shape::Box)
        return {{corner(-half.x, -half.y), corner(half.x, -half.y), corner(half.x, half.y), corner(-half.x, half.y)},
                4};

    // Round shapes stay round under uneven scaling: the larger of the two scales sets the radius.
    const float scale = std::max(Length(place.X), Length(place.Y));
    if (settings.shape == Shape::Circle) return {{corner(0, 0)}, 1, half.x * scale};
    const float radius = std::min(half.x, half.y);
    // A capsule of size 1 by 2 has radius 0.5 and its ends 0.5 above and below its centre, so its
    // full length stays 2.
    const Vec2 end = half - radius;
    return {{corner(-end.x, -end.y), corner(end.x, end.y)}, 2, radius * scale};
}

Rect Hull::Bounds() const {
    Rect bounds = Rect::Around(FromBox2D(Corners[0]), {0, 0});
    for (int i = 1; i < Count; ++i) bounds = bounds.Joined(Rect::Around(FromBox2D(Corners[i]), {0, 0}));
    return bounds.Grown({Radius, Radius});
}

bool Hull::Resembles(const Hull& other) const {
    constexpr float TOLERANCE = 0.005f;
    if (Count != other.Count || std::abs(Radius - other.Radius) > TOLERANCE) return false;
    // In any order, so that mirroring a centred box changes nothing.
    return std::all_of(Corners.begin(), Corners.begin() + Count, [&](b2Vec2 own) {
        return std::any_of(other.Corners.begin(), other.Corners.begin() + Count,
                           [&](b2Vec2 theirs) { return b2Distance(own, theirs) < TOLERANCE; });
    });
}

b2DistanceOutput Hull::DistanceTo(const Hull& other) const {
    const b2DistanceInput input{ProxyOf(*this), ProxyOf(other), IDENTITY, IDENTITY, true};
    b2SimplexCache cache{};
    b2DistanceOutput output{};
    b2Distance(&output, &cache, &input);
    return output;
}

bool Hull::Touches(const Hull& other) const {
    return DistanceTo(other).distance < TOUCHING;
}

std::optional<float> Hull::MetOnPath(Vec2 path, const Hull& other) const {
    // Advances by the gap at a time, which can never step over the other hull.
    constexpr float CLOSE_ENOUGH = 0.005f;
    constexpr int MOST_ADVANCES = 32;
    float share = 0;
    for (int i = 0; i < MOST_ADVANCES && share <= 1; ++i) {
        Hull moved = *this;
        // The hull is given at the end of its path, so a share of 0 puts it back at the start and
        // 1 leaves it in place.
        for (int c = 0; c < Count; ++c) moved.Corners[c] += ToBox2D(path * (share - 1));
        const auto gap = moved.DistanceTo(other);
        // A share of 0 has to mean what `Touches` does, or what the last step left a hair short is never met.
        if (gap.distance < (i == 0 ? TOUCHING : CLOSE_ENOUGH)) return share;
        // How much of the gap a whole path would close. With a path of 4 straight at a hull 1 away
        // this is 4, so the share grows by 1 / 4. At 0 or less the hull only slides past or draws
        // off.
        const float closing = b2Dot(ToBox2D(path), gap.pointB - gap.pointA) / gap.distance;
        if (closing <= 0) break;
        share += gap.distance / closing;
    }
    return std::nullopt;
}

} // namespace engine
