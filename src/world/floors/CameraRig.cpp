#include "world/floors/CameraRig.h"

#include "engine/graphics/Camera.h"
#include "engine/graphics/SpriteRenderer.h"
#include "world/floors/Room.h"

namespace game {

namespace {

/// The way still to go shrinks by a factor of e in this time.
constexpr float FOLLOW_SECONDS = 0.16f;
/// Kept free between the player's figure and a cover beside it, in interface pixels.
constexpr float CLEARANCE = 12;

} // namespace

void CameraRig::MeasureCovers(float cameraY, bool cut) {
    const auto figure = _target->Get<SpriteRenderer>();
    const std::vector<Rect> covers = Covers ? Covers() : std::vector<Rect>{};
    if (!figure || covers.empty()) return;

    const Camera& camera = *GetObject().Get<Camera>();
    const float pixelsPerUnit = Screen::HEIGHT / camera.ViewHeight;
    const Rect box = figure->Bounds();
    const float top = (cameraY + camera.ViewHeight / 2 - box.Max.y) * pixelsPerUnit;
    const float bottom = (cameraY + camera.ViewHeight / 2 - box.Min.y) * pixelsPerUnit;

    // Only what lies across the figure's height counts, each on the side of the screen where it is.
    const float width = Screen::Size().x;
    float left = 0, right = 0;
    for (const Rect& cover : covers) {
        if (cover.Max.y <= top || cover.Min.y >= bottom) continue;
        if (cover.Center().x > width / 2)
            right = std::max(right, width - cover.Min.x + CLEARANCE);
        else
            left = std::max(left, cover.Max.x + CLEARANCE);
    }
    // A control that comes or goes moves the view smoothly; a new room is framed at once.
    const float keep = cut || !_measured ? 0 : std::exp(-Time::Delta() / FOLLOW_SECONDS);
    _coveredLeft = Lerp(left / pixelsPerUnit, _coveredLeft, keep);
    _coveredRight = Lerp(right / pixelsPerUnit, _coveredRight, keep);
    _measured = true;
}

void CameraRig::LateUpdate() {
    if (!_target) return;
    const Vec2 target = _target->DrawMatrix().Origin;
    const bool cut = !_room || !_room->Bounds().Contains(target);
    if (cut) {
        _room = Room::At(target);
        _focus = target.x;
    }
    if (!_room) return;
    _focus = Lerp(target.x, _focus, std::exp(-Time::Delta() / FOLLOW_SECONDS));

    const Rect bounds = _room->Bounds();
    const Vec2 middle = bounds.Center();
    MeasureCovers(middle.y, cut);
    const float halfView = GetObject().Get<Camera>()->View().Size().x / 2;
    const float leeway = std::max(bounds.Size().x / 2 - halfView, 0.0f);
    // The player never gets past a room's ends, so where the covers lie beyond them he stands clear of them.
    const float beyondLeft =
        std::clamp(_coveredLeft - (middle.x - leeway - halfView - bounds.Min.x), 0.0f, MOST_BEYOND_END);
    const float beyondRight =
        std::clamp(_coveredRight - (bounds.Max.x - middle.x - leeway - halfView), 0.0f, MOST_BEYOND_END);
    const float x = std::clamp(_focus, middle.x - leeway - beyondLeft, middle.x + leeway + beyondRight);
    GetObject().SetPosition({x, middle.y});
    _room->ShowFrom(x);
}

} // namespace game
