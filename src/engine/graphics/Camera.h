#pragma once

#include "engine/scene/Object.h"

namespace engine {

/// The screen in interface pixels: always 720 high and as wide as its shape makes it, with y down. Its size in points
/// says how large it is to the eye and to a finger: a point is a CSS pixel on a page, and a point of the desktop in a
/// window.
namespace Screen {
inline constexpr float HEIGHT = 720;
Vec2 Size();
/// What no notch or rounded corner covers.
Rect SafeArea();
/// Device pixels to an interface pixel.
float Density();
Vec2 SizeInPoints();
/// Interface pixels to a point.
float PointSize();
/// For the platform: the size, and the unsafe margins at the top left and the bottom right, all in device pixels, and
/// how many of those make a point.
void Resize(int width, int height, Vec2 topLeft = {0, 0}, Vec2 bottomRight = {0, 0}, float pixelsPerPoint = 1);
} // namespace Screen

/// Shows the world around its object.
class Camera final : public Component {
public:
    /// In world units.
    float ViewHeight = 9;
    Color Background = colors::BLACK;

    /// The scene's enabled camera; false when there is none.
    static Ref<Camera> Main();

    /// The part of the world on screen, shake aside.
    Rect View() const;
    Vec2 ScreenToWorld(Vec2 screen) const;
    Vec2 WorldToScreen(Vec2 world) const;
    Affine WorldToScreen() const;

    // As it is drawn, shake and all.
    Rect DrawnView() const;
    Affine DrawnProjection() const;

private:
    friend class ImpulseSource;

    struct Kick {
        Vec2 Impulse;
        float Age = 0;
    };

    void OnEnable() override;
    void OnDisable() override;
    void LateUpdate() override;

    std::vector<Kick> _kicks;
    Vec2 _shake{0, 0};
};

/// Shakes the main camera.
class ImpulseSource final : public Component {
public:
    /// A kick in this direction that rings out in a fraction of a second. A length of 1 is a hard blow.
    void GenerateImpulse(Vec2 impulse);
    /// The last kick given.
    Vec2 LastImpulse() const;

private:
    Vec2 _lastImpulse{0, 0};
};

} // namespace engine
