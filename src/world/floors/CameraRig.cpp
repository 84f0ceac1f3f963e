#include "world/floors/CameraRig.h"

#include "engine/graphics/Camera.h"
#include "world/floors/Room.h"

namespace game {

namespace {

/// The way still to go shrinks by a factor of e in this time.
constexpr float FOLLOW_SECONDS = 0.16f;

} // namespace

void CameraRig::LateUpdate() {
    if (!_target) return;
    const Vec2 target = _target->DrawMatrix().Origin;
    if (!_room || !_room->Bounds().Contains(target)) {
        _room = Room::At(target);
        _focus = target.x;
    }
    if (!_room) return;
    _focus = Lerp(target.x, _focus, std::exp(-Time::Delta() / FOLLOW_SECONDS));

    const Rect bounds = _room->Bounds();
    const Vec2 middle = bounds.Center();
    const float leeway = std::max(bounds.Size().x - GetObject().Get<Camera>()->View().Size().x, 0.0f) / 2;
    const float x = std::clamp(_focus, middle.x - leeway, middle.x + leeway);
    GetObject().SetPosition({x, middle.y});
    _room->ShowFrom(x);
}

} // namespace game
