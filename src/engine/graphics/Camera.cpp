/*
 * Keeps the screen's measures and the main camera in one shared `Display`, and turns world
 * positions into interface pixels and back. `Resize` sets the measures that the cameras then read.
 * `View` feeds the steady conversions and `DrawnView` the drawn one, which adds the shake. That
 * shake is worked out once in `LateUpdate` from the kicks that `ImpulseSource` leaves with the
 * main camera.
 */
#include "engine/graphics/Camera.h"

#include "engine/base/AppState.h"
#include "engine/base/Time.h"

namespace engine {

namespace {

/// How far an impulse of length 1 throws the view, in world units.
constexpr float KICK_REACH = 0.15f;
constexpr float LONGEST_SHAKE = 0.4f;
constexpr float KICK_SECONDS = 0.35f;
constexpr float KICK_HERTZ = 11;

struct Display {
    Vec2 Size{1600, Screen::HEIGHT};
    // Built from `Size`, so it has to be declared after it.
    Rect SafeArea{{0, 0}, Size};
    float Density = 1;
    float PixelsPerPoint = 1;
    Ref<Camera> MainCamera;
};

/// From the world to interface pixels, for a camera that sees `view`.
Affine Projection(const Rect& view) {
    // A view 9 units high gives 720 / 9 = 80 pixels to a unit. The negative y scale turns the
    // picture over, and the view's top left corner lands on (0, 0).
    const float scale = Screen::HEIGHT / view.Size().y;
    return Affine::From({-view.Min.x * scale, view.Max.y * scale}, 0, {scale, -scale});
}

} // namespace

Vec2 Screen::Size() {
    return AppState<Display>().Size;
}

Rect Screen::SafeArea() {
    return AppState<Display>().SafeArea;
}

float Screen::Density() {
    return AppState<Display>().Density;
}

Vec2 Screen::SizeInPoints() {
    const auto& display = AppState<Display>();
    return display.Size * (display.Density / display.PixelsPerPoint);
}

float Screen::PointSize() {
    const auto& display = AppState<Display>();
    return display.PixelsPerPoint / display.Density;
}

void Screen::Resize(int width, int height, Vec2 topLeft, Vec2 bottomRight, float pixelsPerPoint) {
    // The negated comparison turns away NaN as well as zero. The old measures stay.
    if (width <= 0 || height <= 0 || !(pixelsPerPoint > 0)) return;
    auto& display = AppState<Display>();
    display.PixelsPerPoint = pixelsPerPoint;
    // A window of 1920 by 1080 gets a density of 1.5 and a size of 1280 by 720. The margins are
    // divided by the same density.
    display.Density = float(height) / HEIGHT;
    display.Size = {float(width) / display.Density, HEIGHT};
    display.SafeArea = {topLeft / display.Density, display.Size - bottomRight / display.Density};
}

Ref<Camera> Camera::Main() {
    return AppState<Display>().MainCamera;
}

Rect Camera::View() const {
    return Rect::Around(GetObject().Position(), Screen::Size() * (ViewHeight / Screen::HEIGHT));
}

Rect Camera::DrawnView() const {
    return Rect::Around(GetObject().DrawMatrix().Origin + _shake, View().Size());
}

Affine Camera::DrawnProjection() const {
    return Projection(DrawnView());
}

Affine Camera::WorldToScreen() const {
    return Projection(View());
}

Vec2 Camera::ScreenToWorld(Vec2 screen) const {
    return WorldToScreen().Inverse().Point(screen);
}

Vec2 Camera::WorldToScreen(Vec2 world) const {
    return WorldToScreen().Point(world);
}

void Camera::OnEnable() {
    AppState<Display>().MainCamera = *this;
}

void Camera::OnDisable() {
    // Another camera may have taken over since, and must not be dropped.
    if (Main().Get() == this) AppState<Display>().MainCamera = nullptr;
}

void Camera::LateUpdate() {
    // Kicks are aged after they are used, so a new one counts at age 0 with its full reach, and a
    // spent one goes before it is summed again.
    std::erase_if(_kicks, [](const Kick& kick) { return kick.Age >= KICK_SECONDS; });
    _shake = {0, 0};
    for (Kick& kick : _kicks) {
        // Squared below, so the swing dies away smoothly: halfway through, a quarter of it is
        // left.
        const float left = 1 - kick.Age / KICK_SECONDS;
        _shake += kick.Impulse * (KICK_REACH * left * left * std::cos(2 * PI * KICK_HERTZ * kick.Age));
        kick.Age += Time::Delta();
    }
    // A crowd's blows together must not throw the view out of the room.
    if (Length(_shake) > LONGEST_SHAKE) _shake = Normalized(_shake) * LONGEST_SHAKE;
}

void ImpulseSource::GenerateImpulse(Vec2 impulse) {
    _lastImpulse = impulse;
    if (const auto camera = Camera::Main()) camera->_kicks.push_back({impulse});
}

Vec2 ImpulseSource::LastImpulse() const {
    return _lastImpulse;
}

} // namespace engine
