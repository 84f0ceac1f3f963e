/*
 * Finds the pairs of colliders that touch after a step and tells the components on both sides of
 * enters and exits. Trigger pairs come from comparing bounds layer by layer and then hulls; solid
 * pairs are read from Box2D's contact list. Both are sorted into one list and merged with the last
 * step's, so that a pair in only one of them has begun or ended. Notices run game code that may
 * end other contacts meanwhile.
 */
#include "engine/base/Log.h"
#include "engine/physics/PhysicsWorld.h"

#include <tuple>

namespace engine {

PhysicsWorld::Contact::Contact(Collider& a, Collider& b, bool solid, float reached)
    : First(a), Second(b), Solid(solid), Reached(reached) {
    if (Second < First) std::swap(First, Second);
}

// `Solid` is part of the key, so a collider turned into a trigger ends one contact and begins
// another. `Reached` is not, as it may differ from step to step.
bool PhysicsWorld::Contact::operator<(const Contact& other) const {
    return std::tuple(First.Id(), Second.Id(), Solid) < std::tuple(other.First.Id(), other.Second.Id(), other.Solid);
}

void PhysicsWorld::PrepareProxies() {
    for (Body* body : _bodies) {
        const Vec2 position = body->GetObject().Position();
        const Vec2 path = position - std::exchange(body->_pathStart, position);
        const bool justPlaced = std::exchange(body->_justPlaced, false);
        for (const Collider* collider : body->_colliders) {
            auto& proxy = collider->Placed();
            const Vec2 size = proxy.Bounds.Size();
            // A trigger 0.2 by 0.1 that moved 0.06 went more than half its short side, 0.05, and
            // is swept.
            const bool fast = collider->IsTrigger() && Length(path) > std::min(size.x, size.y) / 2;
            proxy.Path = fast ? path : Vec2{0, 0};
            proxy.JustPlaced = justPlaced;
        }
    }
    for (Layer layer = 0; layer < MAX_LAYERS; ++layer) {
        _reaches[layer].clear();
        for (const Collider* collider : _layers[layer]) {
            auto& proxy = collider->Placed();
            if (!proxy.Owner) proxy.Path = {0, 0};
            _reaches[layer].push_back(proxy.Bounds.Joined(proxy.Bounds.Moved(-proxy.Path)));
        }
    }
}

// Of two layers that meet, one always holds only a few colliders (the hero, his bullets, the portals), so trying all
// pairs of their bounds costs less than keeping a tree up to date for a crowd that moves in every step.
void PhysicsWorld::FindOverlaps(Layer a, Layer b, std::vector<Contact>& found) const {
    // Within one layer `j` starts after `i`, so that a pair is tried once and nothing against
    // itself.
    for (std::size_t i = 0; i < _reaches[a].size(); ++i)
        for (std::size_t j = a == b ? i + 1 : 0; j < _reaches[b].size(); ++j) {
            if (!_reaches[a][i].Overlaps(_reaches[b][j])) continue;
            Collider& first = *_layers[a][i];
            Collider& second = *_layers[b][j];
            if (const auto reached = Meeting(first, second)) found.emplace_back(first, second, false, *reached);
        }
}

std::optional<float> PhysicsWorld::Meeting(const Collider& first, const Collider& second) {
    const auto& one = *first._proxy;
    const auto& two = *second._proxy;
    if (!first.IsTrigger() && !second.IsTrigger()) return std::nullopt;
    // Two colliders without an owner are not one body, hence the check for null.
    if (&first.GetObject() == &second.GetObject() || (one.Owner && one.Owner == two.Owner)) return std::nullopt;

    const bool touching = one.InWorld.Touches(two.InWorld);
    // The motion of the first as the second sees it, so that two moving triggers need one sweep.
    const Vec2 path = one.Path - two.Path;
    const auto reached = path == Vec2{0, 0} ? std::nullopt : one.InWorld.MetOnPath(path, two.InWorld);
    if (touching) return reached.value_or(1);
    // What it touched at the start of its path was last step's news, unless it had only just been put there.
    if (reached == 0.0f && !one.JustPlaced && !two.JustPlaced) return std::nullopt;
    return reached;
}

std::vector<PhysicsWorld::Contact> PhysicsWorld::FindContacts() {
    PrepareProxies();
    std::vector<Contact> found;
    for (Layer a = 0; a < int(_layerNames.size()); ++a)
        for (Layer b = a; b < int(_layerNames.size()); ++b)
            if (Meet(a, b)) FindOverlaps(a, b, found);
    for (b2Contact* contact = _world.GetContactList(); contact; contact = contact->GetNext())
        if (contact->IsTouching())
            found.emplace_back(ColliderOf(*contact->GetFixtureA()), ColliderOf(*contact->GetFixtureB()), true);
    std::sort(found.begin(), found.end());
    return found;
}

void PhysicsWorld::Announce(std::vector<Contact> found) {
    std::erase_if(_contacts, [](const Contact& contact) { return contact.Over; });
    auto before = std::exchange(_contacts, {});
    // `ended` and `begun` point into this vector, so it must not grow beyond what is reserved
    // here.
    _contacts.reserve(before.size() + found.size());

    std::vector<Contact*> ended, begun;
    auto old = before.begin();
    const auto keep = [this](Contact& contact) { return &_contacts.emplace_back(std::move(contact)); };
    for (Contact& contact : found) {
        while (old != before.end() && *old < contact) ended.push_back(keep(*old++));
        // Neither is less, so it is the same pair: the old entry stays, with its record of who
        // knows.
        if (old != before.end() && !(contact < *old))
            keep(*old++);
        else
            begun.push_back(keep(contact));
    }
    while (old != before.end()) ended.push_back(keep(*old++));

    for (Contact* contact : ended) End(*contact);
    std::stable_sort(begun.begin(), begun.end(), [](auto* a, auto* b) { return a->Reached < b->Reached; });
    // A bullet that met one thing at 0.2 and another at 0.6 hears of the first; if that notice
    // switches it off, the second contact is already over.
    for (Contact* contact : begun)
        if (!contact->Over) AnnounceEnter(*contact);
}

void PhysicsWorld::AnnounceEnter(Contact& contact) {
    // A bullet is told of a hit where it happened, not where the step left it.
    const auto& one = *contact.First->_proxy;
    const auto& fast = Length(one.Path) > Length(contact.Second->_proxy->Path) ? one : *contact.Second->_proxy;
    const Ref<Body> body = contact.Reached < 1 ? fast.Owner : nullptr;
    if (!body) return Begin(contact);

    Object& object = body->GetObject();
    const Vec2 end = object.Position();
    // From an end at 10, with a path of 4 met at 0.25, it goes back to 7.
    object.WritePosition(end - fast.Path * (1 - contact.Reached));
    const Vec2 hit = object.Position();
    Begin(contact);
    // A notice that moved the object has the last word.
    if (object.Position() == hit) object.WritePosition(end);
}

void PhysicsWorld::Begin(Contact& contact) {
    // Set before the call, so that a notice that ends the contact at once is still followed by
    // this side's exit.
    contact.FirstKnows = true;
    Notify(contact, *contact.First, *contact.Second, true);
    if (contact.Over) return;
    contact.SecondKnows = true;
    Notify(contact, *contact.Second, *contact.First, true);
}

// Called again from inside a notice that switches either side off, it tells that side while it still listens.
void PhysicsWorld::End(Contact& contact) {
    contact.Over = true;
    // Cleared before the call, so an `End` from within cannot tell the same side twice.
    if (std::exchange(contact.FirstKnows, false)) Notify(contact, *contact.First, *contact.Second, false);
    if (std::exchange(contact.SecondKnows, false)) Notify(contact, *contact.Second, *contact.First, false);
}

void PhysicsWorld::Notify(const Contact& contact, Collider& own, Collider& other, bool enter) {
    const auto& components = own.GetObject()._components;
    // By index, with the size read each time, because a notice may change the list. An enter stops
    // once the contact is over; an exit goes on to the rest.
    for (std::size_t i = 0; i < components.size() && !(enter && contact.Over); ++i) {
        Component& component = *components[i];
        if (!component.IsRunning()) continue;
        Guarded("a contact notice", [&] {
            if (contact.Solid)
                enter ? component.OnCollisionEnter({other}) : component.OnCollisionExit({other});
            else
                enter ? component.OnTriggerEnter(other) : component.OnTriggerExit(other);
        });
    }
}

} // namespace engine
