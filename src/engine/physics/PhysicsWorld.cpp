/*
 * Runs the physics step: carries what the game did to its objects over to Box2D, steps it, writes
 * the result back and announces contacts. Colliders are listed by layer; a solid one gets its
 * fixture on the body that owns it or on a static body of its own, made again only when its shape
 * there changes. Objects hold the true positions, and Box2D may lag behind a walker by the body's
 * `_lead`. Sweeps and raycasts use the colliders' own hulls, so they see moves made since the last
 * step.
 */
#include "engine/physics/PhysicsWorld.h"

#include "engine/FrameSteps.h"
#include "engine/base/AppState.h"
#include "engine/base/Time.h"
#include "engine/scene/Scenes.h"

#include <bit>

namespace engine {
namespace {

/// Solids may sink this far into each other, and still slide past: a walker is not caught on the floor.
constexpr float SKIN = 0.04f;
/// Where Box2D lets two boxes rest. A walker that came nearer to a wall would be pushed back in every step, at great
/// cost.
constexpr float RESTING_GAP = 2 * b2_polygonRadius - b2_linearSlop;

b2Fixture* CreateFixture(b2Body& body, const Hull& hull, b2FixtureDef definition) {
    b2CircleShape circle;
    b2PolygonShape box;
    if (hull.Count == 1) {
        circle.m_p = hull.Corners[0];
        circle.m_radius = hull.Radius;
        definition.shape = &circle;
    } else if (hull.Count == 4) {
        // Box2D refuses a polygon of no area.
        const float shortest =
            std::min(b2Distance(hull.Corners[0], hull.Corners[1]), b2Distance(hull.Corners[1], hull.Corners[2]));
        // Negated so that corners that are not numbers are refused as well.
        if (!(shortest > 4 * b2_linearSlop)) return nullptr;
        box.Set(hull.Corners.data(), 4);
        definition.shape = &box;
    } else {
        // Box2D has no capsule; a solid one is a thin box with round margins.
        const b2Vec2 along = hull.Corners[1] - hull.Corners[0];
        // The least half length keeps a capsule whose ends coincide from having no area.
        box.SetAsBox(std::max(along.Length() / 2, b2_linearSlop), b2_linearSlop,
                     0.5f * (hull.Corners[0] + hull.Corners[1]), std::atan2(along.y, along.x));
        box.m_radius = hull.Radius;
        definition.shape = &box;
    }
    return body.CreateFixture(&definition);
}

} // namespace

PhysicsWorld::PhysicsWorld() {
    _meetings.fill(~LayerMask{0});
    _defaultMeetings = _meetings;
    _world.SetContactFilter(this);
    Scenes::OnBetweenScenes().Subscribe([] { Get()._meetings = Get()._defaultMeetings; });
}

PhysicsWorld& PhysicsWorld::Get() {
    return AppState<PhysicsWorld>();
}

void PhysicsWorld::DefineLayers(std::vector<std::string> names) {
    // Taken out and put in front, so that it is layer 0 exactly once, whether or not the list had
    // it.
    std::erase(names, "Default");
    names.insert(names.begin(), "Default");
    if (names.size() > MAX_LAYERS) throw std::invalid_argument("too many physics layers");
    _layerNames = std::move(names);
    _meetings.fill(0);
}

void PhysicsWorld::SetMeeting(Layer a, Layer b, bool meet) {
    if (Meet(a, b) == meet) return;
    // Flipping is right only because the return above has ruled out a bit that already has the
    // wanted value. With `a` equal to `b` a second flip would undo the first.
    _meetings.at(a) ^= LayerMask{1} << b;
    if (a != b) _meetings.at(b) ^= LayerMask{1} << a;
    // A contact between the two layers has one side on `a`, so this list is enough to make Box2D
    // ask `ShouldCollide` again.
    for (const Collider* collider : _layers.at(a))
        if (auto* fixture = collider->_proxy->Fixture) {
            fixture->Refilter();
            fixture->GetBody()->SetAwake(true);
        }
}

bool PhysicsWorld::ShouldCollide(b2Fixture* a, b2Fixture* b) {
    return Meet(ColliderOf(*a)._proxy->ListedOn, ColliderOf(*b)._proxy->ListedOn);
}

void PhysicsWorld::Add(Body& body) {
    const BodySettings& settings = body._settings;
    b2BodyDef definition;
    definition.type = settings.type == BodyType::Dynamic ? b2_dynamicBody : b2_kinematicBody;
    definition.position = ToBox2D(body.GetObject().Position());
    definition.angle = Radians(body.GetObject().Rotation());
    definition.linearVelocity = ToBox2D(body._velocity);
    definition.linearDamping = settings.linearDrag;
    definition.angularDamping = settings.angularDrag;
    definition.gravityScale = settings.gravityScale;
    definition.fixedRotation = settings.freezeRotation;
    body._body = _world.CreateBody(&definition);
    body._lead = {0, 0};
    _bodies.push_back(&body);
    // `Adopt` takes only a body that has its `_body`, so this waits until now. Colliders not yet
    // registered come later, through their own `Add`.
    for (const auto& collider : body.GetObject().GetAllInChildren<Collider>())
        if (collider->_proxy->Registered) Adopt(*collider);
}

void PhysicsWorld::Remove(Body& body) {
    // `Adopt` takes each collider off the list, hence the copy. The fixtures must go first,
    // because destroying the body frees them and would leave the proxies with dangling pointers.
    for (Collider* collider : std::vector<Collider*>(body._colliders)) Adopt(*collider);
    _world.DestroyBody(std::exchange(body._body, nullptr));
    std::erase(_bodies, &body);
}

void PhysicsWorld::Add(Collider& collider) {
    auto& proxy = *collider._proxy;
    proxy.Registered = true;
    proxy.ListedOn = collider.GetObject().GetLayer();
    _layers.at(proxy.ListedOn).push_back(&collider);
    Adopt(collider);
}

void PhysicsWorld::Adopt(Collider& collider) {
    auto& proxy = *collider._proxy;
    // The old owner still has to be set here, for its mass to be worked out again without the
    // fixture. The next `UpdateFixture` makes a new one, in the new owner's space.
    DropFixture(collider);
    if (proxy.Owner) std::erase(proxy.Owner->_colliders, &collider);
    const auto body = collider.GetObject().GetInParent<Body>();
    proxy.Owner = proxy.Registered && body && body->IsRunning() && body->_body ? body : nullptr;
    if (proxy.Owner) proxy.Owner->_colliders.push_back(&collider);
}

void PhysicsWorld::Remove(Collider& collider) {
    auto& proxy = *collider._proxy;
    if (std::exchange(proxy.Registered, false)) {
        std::erase(_layers.at(proxy.ListedOn), &collider);
        Adopt(collider);
    }
    // `End` calls the game, which may come back here for another collider; it only marks contacts,
    // so both loops stay valid.
    for (Contact& contact : _contacts)
        if (contact.First.Get() == &collider || contact.Second.Get() == &collider) End(contact);
}

void PhysicsWorld::DropFixture(Collider& collider) {
    auto& proxy = *collider._proxy;
    proxy.FixtureVersion.reset();
    // Before the wall, whose destruction would free the fixture too.
    if (auto* fixture = std::exchange(proxy.Fixture, nullptr)) fixture->GetBody()->DestroyFixture(fixture);
    if (auto* wall = std::exchange(proxy.Wall, nullptr)) _world.DestroyBody(wall);
    if (proxy.Owner && proxy.Owner->_body) proxy.Owner->ApplyMass();
}

void PhysicsWorld::UpdateFixture(Collider& collider) {
    auto& proxy = collider.Placed();
    if (collider.IsTrigger()) {
        if (proxy.Fixture) DropFixture(collider);
        return;
    }
    if (proxy.FixtureVersion == proxy.Version) return;
    proxy.FixtureVersion = proxy.Version;

    Hull hull = proxy.InWorld;
    // Held in the body's own space, where a moving body's shape stays the same and its fixture can
    // too. Box2D has the body short of the object by the lead, which is taken off first.
    if (proxy.Owner)
        for (int i = 0; i < hull.Count; ++i)
            hull.Corners[i] = proxy.Owner->_body->GetLocalPoint(hull.Corners[i] - ToBox2D(proxy.Owner->_lead));
    // Compared with the shape the fixture was made from, not with the last one seen, so small
    // changes cannot add up unnoticed.
    if (proxy.Fixture && hull.Resembles(proxy.OnBody)) return;

    DropFixture(collider);
    // Set again, as `DropFixture` clears it. It stays set when no fixture can be made, so a flat
    // box is not tried again until it changes.
    proxy.FixtureVersion = proxy.Version;
    proxy.OnBody = hull;
    if (!proxy.Owner) {
        // Static and at the origin, so the hull's world corners serve as its local ones.
        const b2BodyDef wall;
        proxy.Wall = _world.CreateBody(&wall);
    }
    b2FixtureDef definition;
    definition.density = 1;
    definition.friction = collider._settings.friction;
    definition.restitution = collider._settings.bounce;
    definition.userData.pointer = reinterpret_cast<std::uintptr_t>(&collider);
    proxy.Fixture = CreateFixture(proxy.Owner ? *proxy.Owner->_body : *proxy.Wall, hull, definition);
    if (!proxy.Owner) return;
    proxy.Owner->ApplyMass();
    proxy.Owner->_body->SetAwake(true);
}

template <class Visit>
void PhysicsWorld::ForEachSolidThatMeets(const Collider& own, Visit visit) const {
    // Clears the lowest set bit each time: a mask of 10 visits layers 1 and 3. Solids with the
    // same owner are left out, and so is `own` itself.
    for (LayerMask layers = _meetings[own._proxy->ListedOn]; layers != 0; layers &= layers - 1)
        for (const Collider* other : _layers[std::countr_zero(layers)])
            if (!other->IsTrigger() && other->_proxy->Owner != own._proxy->Owner) visit(*other);
}

// Box2D tries each shape that has moved against all that it overlaps, and only then asks whether their layers meet,
// which for a crowd grows with the square. But one stretch of open floor is as good as another.
bool PhysicsWorld::MayLead(const Body& body, Vec2 lead) const {
    constexpr float LEVEL = 0.001f, CLEARANCE = 0.1f;
    if (std::abs(lead.y) > LEVEL || body._body->GetAngularVelocity() != 0) return false;
    if (body._body->GetLinearVelocity().Length() > b2_linearSleepTolerance) return false;
    for (const Collider* own : body._colliders) {
        if (own->IsTrigger()) continue;
        const Rect& here = own->Placed().Bounds;
        // With bounds from 3 to 4 and a lead of 2 the way runs from 0.9 to 4.1, so a floor from 0
        // to 10 will do and one that ends at 4 will not.
        const Rect way = here.Joined(here.Moved(-lead)).Grown({CLEARANCE, CLEARANCE});
        bool clear = true;
        ForEachSolidThatMeets(*own, [&](const Collider& other) {
            const Rect& solid = other.Placed().Bounds;
            if (const Body* mover = other._proxy->Owner.Get())
                clear &= !way.Overlaps(solid.Grown(Vec2(Length(mover->Velocity()) * Time::STEP)));
            else if (way.Overlaps(solid))
                clear &= other._proxy->InWorld.IsUprightBox() && solid.Min.x < way.Min.x && solid.Max.x > way.Max.x;
        });
        if (!clear) return false;
    }
    return true;
}

void PhysicsWorld::PushToBox2D(Body& body) {
    const Object& object = body.GetObject();
    const Vec2 position = object.Position();
    const bool turned = object.Rotation() != body._turnedTo;
    if (position == body._restingAt && body._lead == Vec2{0, 0} && !turned) return;

    // With Box2D at 5 and the object walked to 5.2 the lead is 0.2. It is judged again in each
    // step, since the surroundings may change.
    body._lead = position - FromBox2D(body._body->GetPosition());
    if (!turned && MayLead(body, body._lead)) return;
    body._lead = {0, 0};
    body._body->SetTransform(ToBox2D(position), Radians(object.Rotation()));
    body._body->SetAwake(true);
}

void PhysicsWorld::PushToBox2D() {
    // Bodies first: fixtures are placed by their transform and lead.
    for (Body* body : _bodies) PushToBox2D(*body);
    std::vector<Collider*> onAnotherLayer;
    for (const auto& layer : _layers)
        for (Collider* collider : layer) {
            if (collider->GetObject().GetLayer() != collider->_proxy->ListedOn) onAnotherLayer.push_back(collider);
            UpdateFixture(*collider);
        }
    // Only now, since this alters the lists just walked.
    for (Collider* collider : onAnotherLayer) {
        std::erase(_layers.at(collider->_proxy->ListedOn), collider);
        Add(*collider);
        UpdateFixture(*collider);
    }
}

void PhysicsWorld::PullFromBox2D() {
    for (Body* body : _bodies) {
        Object& object = body->GetObject();
        const Vec2 stepped = FromBox2D(body->_body->GetPosition());
        // Only what Box2D itself moved: the walk is already in the object's position.
        body->_lastStep = stepped - object.Position() + body->_lead;
        if (body->_lastStep != Vec2{0, 0}) object.WritePosition(stepped + body->_lead);
        if (body->_body->GetAngularVelocity() != 0) object.SetRotation(Degrees(body->_body->GetAngle()));
        body->_restingAt = object.Position();
        body->_turnedTo = object.Rotation();
    }
}

void PhysicsWorld::Step() {
    PushToBox2D();
    _world.Step(Time::STEP, VELOCITY_ITERATIONS, POSITION_ITERATIONS);
    PullFromBox2D();
    Announce(FindContacts());
}

void PhysicsWorld::Interpolate(float progress) {
    // At a progress of 0.25 it is drawn three quarters of the last step back.
    for (Body* body : _bodies) body->GetObject()._drawOffset = body->_lastStep * (Clamp01(progress) - 1);
}

Vec2 PhysicsWorld::Sweep(const Body& body, Vec2 step) const {
    if (!std::isfinite(step.x + step.y)) return {0, 0};
    // Sideways first, then up or down from the place reached.
    const float x = SweepAxis(body, {0, 0}, 0, step.x);
    return {x, SweepAxis(body, {x, 0}, 1, step.y)};
}

// Walls, doors and actors are all upright boxes, so their bounds are their shapes.
float PhysicsWorld::SweepAxis(const Body& body, Vec2 start, int axis, float distance) const {
    if (distance == 0) return 0;
    const int across = 1 - axis;
    float room = std::abs(distance);
    for (const Collider* own : body._colliders) {
        if (own->IsTrigger()) continue;
        const Rect from = own->Placed().Bounds.Moved(start);
        ForEachSolidThatMeets(*own, [&](const Collider& other) {
            if (other._proxy->Owner && body.Type() == BodyType::Kinematic) return;
            const Rect& solid = other.Placed().Bounds;
            if (solid.Min[across] > from.Max[across] - SKIN || solid.Max[across] < from.Min[across] + SKIN) return;
            const float gap = distance > 0 ? solid.Min[axis] - from.Max[axis] : from.Min[axis] - solid.Max[axis];
            // What it has already sunk into still stops it, as long as that lies ahead.
            const bool ahead = (solid.Center()[axis] - from.Center()[axis]) * distance > 0;
            // It presses right up to another body, and so shoves it a little.
            const float kept = other._proxy->Owner ? 0 : RESTING_GAP;
            // A step of 1 towards a body 0.3 away is cut to 0.3, towards a wall to 0.3 less the
            // resting gap. Sunk deeper than the skin, a solid ahead still stops movement sideways
            // but no longer up or down.
            if (ahead && (gap > -SKIN || axis == 0)) room = std::clamp(gap - kept, 0.0f, room);
        });
    }
    return std::copysign(room, distance);
}

std::optional<RayHit> PhysicsWorld::Raycast(Vec2 origin, Vec2 direction, float distance, LayerMask layers) const {
    const Vec2 path = Normalized(direction) * distance;
    const Hull end = Hull::OfPoint(origin + path);
    std::optional<RayHit> nearest;
    for (Layer layer = 0; layer < MAX_LAYERS; ++layer) {
        if (!Physics::InMask(layers, layer)) continue;
        for (Collider* collider : _layers[layer]) {
            if (collider->IsTrigger()) continue;
            // A ray that starts inside a solid meets it at distance 0.
            const auto share = end.MetOnPath(path, collider->Placed().InWorld);
            if (share && (!nearest || *share * distance < nearest->Distance)) nearest = {collider, *share * distance};
        }
    }
    return nearest;
}

void frame::StepPhysics() {
    PhysicsWorld::Get().Step();
}

void frame::InterpolateBodies(float progress) {
    PhysicsWorld::Get().Interpolate(progress);
}

} // namespace engine
