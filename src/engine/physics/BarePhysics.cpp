/*
 * Builds a second Box2D world out of the real one and steps it alone. Static bodies are copied
 * once and left; the others are paired with their originals so that their state can be carried
 * over again. Call Follow before Step to measure a step from the scene's present state.
 */
#include "engine/physics/BarePhysics.h"

#include "engine/base/Time.h"
#include "engine/physics/PhysicsWorld.h"

namespace engine {
namespace {

// Leaves out velocity and sleep, which Follow sets. CreateFixture clones the shape, so the
// original's can be passed directly.
b2Body* CopyInto(b2World& world, const b2Body& original) {
    b2BodyDef definition;
    definition.type = original.GetType();
    definition.position = original.GetPosition();
    definition.angle = original.GetAngle();
    definition.linearDamping = original.GetLinearDamping();
    definition.angularDamping = original.GetAngularDamping();
    definition.gravityScale = original.GetGravityScale();
    definition.fixedRotation = original.IsFixedRotation();
    b2Body* copy = world.CreateBody(&definition);

    for (auto* fixture = const_cast<b2Fixture*>(original.GetFixtureList()); fixture; fixture = fixture->GetNext()) {
        b2FixtureDef shape;
        shape.shape = fixture->GetShape();
        shape.density = fixture->GetDensity();
        shape.friction = fixture->GetFriction();
        shape.restitution = fixture->GetRestitution();
        // Holds the layer's number, not a pointer to a collider; ShouldCollide reads it back as an
        // index.
        shape.userData.pointer = ColliderOf(*fixture).GetObject().GetLayer();
        copy->CreateFixture(&shape);
    }
    return copy;
}

} // namespace

// The world and its contact filter in one. Gravity and the table of layers are taken at
// construction, so later changes to the real ones do not arrive here. As a base, the filter
// outlives the world that points to it.
struct BarePhysics::Copies final : b2ContactFilter {
    b2World World{PhysicsWorld::Get()._world.GetGravity()};
    std::array<LayerMask, PhysicsWorld::MAX_LAYERS> Meetings = PhysicsWorld::Get()._meetings;
    std::vector<std::pair<Ref<Body>, b2Body*>> Moving;

    bool ShouldCollide(b2Fixture* a, b2Fixture* b) override {
        return Physics::InMask(Meetings[a->GetUserData().pointer], Layer(b->GetUserData().pointer));
    }
};

BarePhysics::BarePhysics() : _copies(std::make_unique<Copies>()) {
    PhysicsWorld& real = PhysicsWorld::Get();
    b2World& world = _copies->World;
    world.SetContactFilter(_copies.get());
    for (const b2Body* body = real._world.GetBodyList(); body; body = body->GetNext())
        if (body->GetType() == b2_staticBody) CopyInto(world, *body);
    for (Body* body : real._bodies) _copies->Moving.emplace_back(body, CopyInto(world, *body->_body));
    Follow();
    // The first step finds all the contacts that the original has long had.
    Step();
}

BarePhysics::~BarePhysics() = default;

void BarePhysics::Follow() {
    for (const auto& [body, copy] : _copies->Moving) {
        // An original that is gone, or has no Box2D body at present, disables its copy; the copy
        // is enabled again once there is a body.
        const b2Body* original = body ? body->_body : nullptr;
        copy->SetEnabled(original != nullptr);
        if (!original) continue;
        const b2Vec2 position = ToBox2D(body->GetObject().Position());
        // A gap within Box2D's tolerance does not count as a move, so a resting copy is not
        // shifted and woken for it.
        const bool moved = b2Distance(copy->GetPosition(), position) > b2_linearSlop;
        if (moved) copy->SetTransform(position, original->GetAngle());
        copy->SetLinearVelocity(original->GetLinearVelocity());
        // Has to come last: setting a velocity other than zero wakes a body, and putting it to
        // sleep clears its velocity.
        copy->SetAwake(moved || original->IsAwake());
    }
}

void BarePhysics::Step() {
    _copies->World.Step(Time::STEP, PhysicsWorld::VELOCITY_ITERATIONS, PhysicsWorld::POSITION_ITERATIONS);
}

} // namespace engine
