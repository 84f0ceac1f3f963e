/*
 * Ties an object to its Box2D body, which the physics world manages between enabling and
 * disabling. Settings are stored here and passed on when there is a body, so they can be changed
 * at any time. Velocity lives in the Box2D body, or in a field of its own while there is none.
 */
#include "engine/physics/Body.h"

#include "engine/physics/PhysicsWorld.h"

namespace engine {

void Body::OnEnable() {
    PhysicsWorld::Get().Add(*this);
    // After Add, since it does nothing without a Box2D body.
    ApplyMass();
    GetObject()._mover = this;
    _restingAt = GetObject().Position();
    _turnedTo = GetObject().Rotation();
    Teleported();
}

void Body::OnDisable() {
    PhysicsWorld::Get().Remove(*this);
    GetObject()._mover = nullptr;
    GetObject()._drawOffset = {0, 0};
    _velocity = {0, 0};
}

Vec2 Body::Sweep(Vec2 step) {
    return PhysicsWorld::Get().Sweep(*this, step);
}

void Body::Teleported() {
    _pathStart = GetObject().Position();
    _justPlaced = true;
    _lastStep = GetObject()._drawOffset = {0, 0};
}

// Box2D works the mass out from the shapes; ours is a setting, and the shapes only say how it is spread.
void Body::ApplyMass() {
    if (!_body || _settings.type != BodyType::Dynamic) return;
    b2MassData mass;
    _body->GetMassData(&mass);
    // Inertia grows in step with mass: shapes of mass 2 and inertia 0.5 under a setting of 6 give
    // 1.5. Shapes without mass give 0.
    const float inertia = mass.mass > 0 ? mass.I * _settings.mass / mass.mass : 0;
    mass = {_settings.mass, mass.center, inertia};
    _body->SetMassData(&mass);
}

void Body::SetType(BodyType type) {
    _settings.type = type;
    if (_body) _body->SetType(type == BodyType::Dynamic ? b2_dynamicBody : b2_kinematicBody);
    // Box2D recomputes the mass from the shapes when the type changes, and likewise for fixed
    // rotation, so the setting must be applied again.
    ApplyMass();
}

void Body::SetGravityScale(float scale) {
    _settings.gravityScale = scale;
    if (!_body) return;
    _body->SetGravityScale(scale);
    // A sleeping body would not feel the new gravity.
    _body->SetAwake(true);
}

void Body::SetFreezeRotation(bool freeze) {
    _settings.freezeRotation = freeze;
    if (_body) _body->SetFixedRotation(freeze);
    ApplyMass();
}

Vec2 Body::Velocity() const {
    return _body ? FromBox2D(_body->GetLinearVelocity()) : _velocity;
}

void Body::SetVelocity(Vec2 velocity) {
    // The sum is not finite if either part is not, so one test covers both.
    if (!std::isfinite(velocity.x + velocity.y)) throw std::invalid_argument("a velocity must be finite");
    if (_body)
        _body->SetLinearVelocity(ToBox2D(velocity));
    else
        _velocity = velocity;
}

void Body::AddImpulse(Vec2 impulse) {
    // An impulse of 6 on a mass of 2 adds 3 to the velocity; kinematic bodies ignore it.
    if (_settings.type == BodyType::Dynamic) SetVelocity(Velocity() + impulse / _settings.mass);
}

void Body::AddTorque(float torque) {
    if (_body) _body->ApplyTorque(torque, true);
}

} // namespace engine
