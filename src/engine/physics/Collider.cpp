/*
 * Keeps a collider's shape in world space, rebuilt on demand once the object's matrix or the
 * settings have changed, and lists the collider with the physics world while it is switched on.
 */
#include "engine/physics/Collider.h"

#include "engine/physics/PhysicsWorld.h"

namespace engine {

Collider::Collider(const ColliderSettings& settings) : _settings(settings), _proxy(std::make_unique<Proxy>()) {}

Collider::~Collider() = default;

void Collider::OnEnable() {
    PhysicsWorld::Get().Add(*this);
}

// Exits go only to running components, so they have to be sent before the switch-off.
void Collider::BeforeDisable() {
    PhysicsWorld::Get().Remove(*this);
}

void Collider::SetSize(Vec2 size) {
    _settings.size = size;
    Reshape();
}

void Collider::SetOffset(Vec2 offset) {
    _settings.offset = offset;
    Reshape();
}

void Collider::SetTrigger(bool trigger) {
    if (std::exchange(_settings.trigger, trigger) != trigger) Reshape();
}

// Clearing both versions makes `Placed` rebuild the hull and the next step compare the fixture
// with it.
void Collider::Reshape() {
    _proxy->Version.reset();
    _proxy->FixtureVersion.reset();
}

Collider::Proxy& Collider::Placed() const {
    const Object& object = GetObject();
    const Affine& place = object.WorldMatrix();
    if (_proxy->Version != object._worldVersion) {
        _proxy->Version = object._worldVersion;
        _proxy->InWorld = Hull::Of(_settings, place);
        _proxy->Bounds = _proxy->InWorld.Bounds();
    }
    return *_proxy;
}

Rect Collider::Bounds() const {
    return Placed().Bounds;
}

bool Collider::OverlapPoint(Vec2 point) const {
    return IsRunning() && Placed().InWorld.Touches(Hull::OfPoint(point));
}

Vec2 Collider::ClosestPoint(Vec2 point) const {
    const auto gap = Placed().InWorld.DistanceTo(Hull::OfPoint(point));
    return gap.distance > 0 ? FromBox2D(gap.pointA) : point;
}

} // namespace engine
