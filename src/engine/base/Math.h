#pragma once

#include <glm/vec2.hpp>

#include <algorithm>
#include <cmath>

namespace engine {

using Vec2 = glm::vec2;

inline constexpr float PI = 3.14159265358979f;
/// Interface pixels to a world unit, on a screen 720 pixels high.
inline constexpr float PIXELS_PER_UNIT = 80;

constexpr float Radians(float degrees) {
    return degrees * PI / 180;
}
constexpr float Degrees(float radians) {
    return radians * 180 / PI;
}
constexpr float Clamp01(float value) {
    return std::clamp(value, 0.0f, 1.0f);
}
template <class T>
constexpr T Lerp(const T& from, const T& to, float t) {
    return from + (to - from) * t;
}
inline float Length(Vec2 v) {
    return std::sqrt(v.x * v.x + v.y * v.y);
}
inline float Distance(Vec2 a, Vec2 b) {
    return Length(b - a);
}
/// The zero vector for one too short to have a direction.
inline Vec2 Normalized(Vec2 v) {
    const float length = Length(v);
    return length > 1e-5f ? v / length : Vec2{0, 0};
}
/// The unit vector at this angle from the x axis.
inline Vec2 Direction(float degrees) {
    return {std::cos(Radians(degrees)), std::sin(Radians(degrees))};
}
/// The angle of a vector from the x axis, in degrees.
inline float Heading(Vec2 v) {
    return Degrees(std::atan2(v.y, v.x));
}

struct Color {
    float R = 1, G = 1, B = 1, A = 1;

    /// From 0xRRGGBB.
    static constexpr Color Hex(unsigned rgb, float alpha = 1) {
        return {float(rgb >> 16 & 255) / 255, float(rgb >> 8 & 255) / 255, float(rgb & 255) / 255, alpha};
    }
    constexpr Color WithAlpha(float alpha) const { return {R, G, B, alpha}; }
    constexpr Color operator*(Color other) const { return {R * other.R, G * other.G, B * other.B, A * other.A}; }
    constexpr bool operator==(const Color&) const = default;
};

constexpr Color Lerp(Color from, Color to, float t) {
    return {Lerp(from.R, to.R, t), Lerp(from.G, to.G, t), Lerp(from.B, to.B, t), Lerp(from.A, to.A, t)};
}

namespace colors {
inline constexpr Color WHITE{1, 1, 1, 1};
inline constexpr Color BLACK{0, 0, 0, 1};
inline constexpr Color RED{1, 0, 0, 1};
inline constexpr Color GREEN{0, 1, 0, 1};
inline constexpr Color CLEAR{0, 0, 0, 0};
inline constexpr Color INK = Color::Hex(0x100d14);
} // namespace colors

/// An upright rectangle.
struct Rect {
    Vec2 Min{0, 0}, Max{0, 0};

    static Rect Around(Vec2 center, Vec2 size) { return {center - size * 0.5f, center + size * 0.5f}; }
    Vec2 Center() const { return (Min + Max) * 0.5f; }
    Vec2 Size() const { return Max - Min; }
    bool Contains(Vec2 p) const { return p.x >= Min.x && p.x <= Max.x && p.y >= Min.y && p.y <= Max.y; }
    bool Overlaps(const Rect& other) const {
        return Min.x <= other.Max.x && other.Min.x <= Max.x && Min.y <= other.Max.y && other.Min.y <= Max.y;
    }
    Rect Moved(Vec2 by) const { return {Min + by, Max + by}; }
    Rect Grown(Vec2 by) const { return {Min - by, Max + by}; }
    Rect Joined(const Rect& other) const {
        return {{std::min(Min.x, other.Min.x), std::min(Min.y, other.Min.y)},
                {std::max(Max.x, other.Max.x), std::max(Max.y, other.Max.y)}};
    }
};

/// Takes points from one space to another: the images of the two axes and of the origin.
struct Affine {
    Vec2 X{1, 0}, Y{0, 1}, Origin{0, 0};

    /// Scales, then turns, then moves.
    static Affine From(Vec2 position, float degrees = 0, Vec2 scale = {1, 1}) {
        if (degrees == 0) return {{scale.x, 0}, {0, scale.y}, position};
        const float c = std::cos(Radians(degrees)), s = std::sin(Radians(degrees));
        return {Vec2{c, s} * scale.x, Vec2{-s, c} * scale.y, position};
    }
    Vec2 Vector(Vec2 v) const { return X * v.x + Y * v.y; }
    Vec2 Point(Vec2 p) const { return Origin + Vector(p); }
    /// The upright box around the image of a rectangle.
    Rect Bounds(const Rect& rect) const {
        const Vec2 size = rect.Size();
        return Rect::Around(Point(rect.Center()), {std::abs(X.x) * size.x + std::abs(Y.x) * size.y,
                                                   std::abs(X.y) * size.x + std::abs(Y.y) * size.y});
    }
    Affine operator*(const Affine& inner) const { return {Vector(inner.X), Vector(inner.Y), Point(inner.Origin)}; }
    /// A transform that has collapsed to a line or a point takes everything back to the origin.
    Affine Inverse() const {
        const float determinant = X.x * Y.y - X.y * Y.x;
        const float k = determinant != 0 ? 1 / determinant : 0;
        Affine inverse{Vec2{Y.y, -X.y} * k, Vec2{-Y.x, X.x} * k};
        inverse.Origin = -inverse.Vector(Origin);
        return inverse;
    }
};

} // namespace engine
