#pragma once

#include "engine/physics/Body.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Hull.h"
#include "engine/physics/Physics.h"

#include <box2d/box2d.h>

#include <array>

namespace engine {

inline Collider& ColliderOf(b2Fixture& fixture) {
    return *reinterpret_cast<Collider*>(fixture.GetUserData().pointer); // NOLINT(performance-no-int-to-ptr)
}

struct Collider::Proxy {
    Hull InWorld;
    Rect Bounds;
    /// Of the object's matrix when the above were worked out.
    std::optional<unsigned> Version;

    bool Registered = false;
    Layer ListedOn = 0;
    Ref<Body> Owner;
    /// What it came along since the last trigger pass, if that is far enough to have skipped something.
    Vec2 Path{0, 0};
    bool JustPlaced = false;

    b2Fixture* Fixture = nullptr;
    Hull OnBody;
    /// Stands in for a body of its own.
    b2Body* Wall = nullptr;
    std::optional<unsigned> FixtureVersion;
};

/// Box2D moves the solid bodies; contacts are found here, by comparing each step's overlaps with the last. Not for the
/// game.
class PhysicsWorld final : private b2ContactFilter {
public:
    static constexpr int MAX_LAYERS = 32;
    static constexpr int VELOCITY_ITERATIONS = 8;
    static constexpr int POSITION_ITERATIONS = 3;

    PhysicsWorld();
    static PhysicsWorld& Get();

    void Step();
    void Interpolate(float progress);

    void Add(Body& body);
    void Remove(Body& body);
    void Add(Collider& collider);
    /// Reports the exits of all its contacts.
    void Remove(Collider& collider);

    Vec2 Sweep(const Body& body, Vec2 step) const;
    std::optional<RayHit> Raycast(Vec2 origin, Vec2 direction, float distance, LayerMask layers) const;

    void DefineLayers(std::vector<std::string> names);
    void SetMeeting(Layer a, Layer b, bool meet);
    void KeepMeetingsAsDefault() { _defaultMeetings = _meetings; }
    bool Meet(Layer a, Layer b) const { return Physics::InMask(_meetings.at(a), b); }
    const std::vector<std::string>& LayerNames() const { return _layerNames; }
    void SetGravity(Vec2 gravity) { _world.SetGravity(ToBox2D(gravity)); }

private:
    friend class BarePhysics;

    struct Contact {
        Ref<Collider> First, Second;
        bool Solid = false;
        /// For a swept trigger, the share of its path at which it met the other.
        float Reached = 1;
        /// Which sides have heard the enter and are still owed the exit.
        bool FirstKnows = false, SecondKnows = false;
        bool Over = false;

        Contact(Collider& a, Collider& b, bool solid, float reached = 1);
        bool operator<(const Contact& other) const;
    };

    bool ShouldCollide(b2Fixture* a, b2Fixture* b) override;

    /// Hands the collider to the running body above it, if there is one.
    void Adopt(Collider& collider);
    template <class Visit>
    void ForEachSolidThatMeets(const Collider& own, Visit visit) const;
    /// Whether a step would do the same to the body where Box2D has it as this far on, where it has walked to.
    bool MayLead(const Body& body, Vec2 lead) const;
    void PushToBox2D();
    void PushToBox2D(Body& body);
    void PullFromBox2D();
    void UpdateFixture(Collider& collider);
    void DropFixture(Collider& collider);
    void PrepareProxies();
    std::vector<Contact> FindContacts();
    void FindOverlaps(Layer a, Layer b, std::vector<Contact>& found) const;
    static std::optional<float> Meeting(const Collider& first, const Collider& second);
    void Announce(std::vector<Contact> found);
    static void AnnounceEnter(Contact& contact);
    static void Begin(Contact& contact);
    static void End(Contact& contact);
    static void Notify(const Contact& contact, Collider& own, Collider& other, bool enter);
    float SweepAxis(const Body& body, Vec2 start, int axis, float distance) const;

    b2World _world{{0, -9.81f}};
    std::vector<Body*> _bodies;
    std::array<std::vector<Collider*>, MAX_LAYERS> _layers;
    /// Beside each of those, its bounds over the whole step.
    std::array<std::vector<Rect>, MAX_LAYERS> _reaches;
    /// Sorted. Notices may end any contact, so one that is over stays in its place until the next step.
    std::vector<Contact> _contacts;

    std::vector<std::string> _layerNames{"Default"};
    std::array<LayerMask, MAX_LAYERS> _meetings;
    std::array<LayerMask, MAX_LAYERS> _defaultMeetings;
};

} // namespace engine
