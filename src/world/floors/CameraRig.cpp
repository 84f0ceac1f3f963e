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

void CameraRig::MeasureClearance(float cameraY, bool cut) {
    const auto figure = _target->Get<SpriteRenderer>();
    const std::vector<Rect> covers = Covers ? Covers() : std::vector<Rect>{};
    if (!figure || covers.empty()) return;

    const Camera& camera = *GetObject().Get<Camera>();
    const float pixelsPerUnit = Screen::HEIGHT / camera.ViewHeight;
    const Vec2 origin = _target->Position();
    const Rect box = figure->Bounds();
    // Whichever way the player faces, so that turning round does not move the view.
    const float reach = std::max(origin.x - box.Min.x, box.Max.x - origin.x);
    const float top = (cameraY + camera.ViewHeight / 2 - box.Max.y) * pixelsPerUnit;
    const float bottom = (cameraY + camera.ViewHeight / 2 - box.Min.y) * pixelsPerUnit;

    const float middle = Screen::Size().x / 2;
    float leftEdge = CLEARANCE, rightEdge = Screen::Size().x - CLEARANCE;
    for (const Rect& cover : covers) {
        if (cover.Max.y <= top || cover.Min.y >= bottom) continue;
        if (cover.Center().x > middle)
            rightEdge = std::min(rightEdge, cover.Min.x - CLEARANCE);
        else
            leftEdge = std::max(leftEdge, cover.Max.x + CLEARANCE);
    }
    const float mostLeft = (middle - leftEdge) / pixelsPerUnit - reach;
    const float mostRight = (rightEdge - middle) / pixelsPerUnit - reach;
    // A control that comes or goes moves the view smoothly; a new room is framed at once.
    const float keep = cut || !_measured ? 0 : std::exp(-Time::Delta() / FOLLOW_SECONDS);
    _mostLeft = Lerp(mostLeft, _mostLeft, keep);
    _mostRight = Lerp(mostRight, _mostRight, keep);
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
    MeasureClearance(middle.y, cut);
    const float leeway = std::max(bounds.Size().x - GetObject().Get<Camera>()->View().Size().x, 0.0f) / 2;
    // At an end of the room the view goes past the wall, as far as it takes to keep the player clear of the covers.
    float low = middle.x - leeway, high = middle.x + leeway;
    if (_measured) {
        low = std::min(low, std::max(target.x + _mostLeft, low - MOST_BEYOND_END));
        high = std::max(high, std::min(target.x - _mostRight, high + MOST_BEYOND_END));
    }
    const float x = std::clamp(_focus, low, high);
    GetObject().SetPosition({x, middle.y});
    _room->ShowFrom(x);
}

} // namespace game
