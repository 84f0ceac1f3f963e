#pragma once

#include "engine/scene/Object.h"

class b2Body;

namespace engine {

enum class BodyType { Dynamic, Kinematic };

struct BodySettings {
    BodyType type = BodyType::Dynamic;
    float mass = 1;
    /// Velocity fades by about this factor a second.
    float linearDrag = 0;
    float angularDrag = 0.05f;
    float gravityScale = 1;
    bool freezeRotation = true;
};

/// Lets physics move an object. The solid colliders on it and below it are its shape; a solid collider with no body
/// above it is a wall. Switching the body off brings it to rest.
class Body final : public Component, private Mover {
public:
    explicit Body(const BodySettings& settings = {}) : _settings(settings) {}

    BodyType Type() const { return _settings.type; }
    void SetType(BodyType type);
    float LinearDrag() const { return _settings.linearDrag; }
    void SetGravityScale(float scale);
    void SetFreezeRotation(bool freeze);

    Vec2 Velocity() const;
    void SetVelocity(Vec2 velocity);
    /// Changes a dynamic body's velocity by the impulse over its mass.
    void AddImpulse(Vec2 impulse);
    /// Acts on a dynamic body for one step, counter-clockwise.
    void AddTorque(float torque);
    /// Moves there as far as the walls allow.
    void MovePosition(Vec2 position) { GetObject().Move(position - GetObject().Position()); }

private:
    friend class BarePhysics;
    friend class Collider;
    friend class PhysicsWorld;

    void OnEnable() override;
    void OnDisable() override;
    Vec2 Sweep(Vec2 step) override;
    void Teleported() override;
    void ApplyMass();

    BodySettings _settings;
    b2Body* _body = nullptr;
    std::vector<Collider*> _colliders;
    /// The velocity until there is a `_body` to hold it.
    Vec2 _velocity{0, 0};
    /// How far the last step took it, for drawing between steps.
    Vec2 _lastStep{0, 0};
    /// Where it stood after the last trigger pass, or was last put.
    Vec2 _pathStart{0, 0};
    bool _justPlaced = true;
    /// As physics left the object: any difference is the game's doing.
    Vec2 _restingAt{0, 0};
    float _turnedTo = 0;
    /// How far it has walked over open floor without Box2D being told.
    Vec2 _lead{0, 0};
};

} // namespace engine
