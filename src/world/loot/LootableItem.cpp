/*
 * Carries a pick-up from its drop to its landing, and keeps its count. `Start` lets it fall or
 * holds it still; a push turns the trigger off, and the first touch of the wall layer removes the
 * body and turns the trigger on again.
 */
#include "world/loot/LootableItem.h"

#include "core/Barriers.h"
#include "core/InteractButton.h"
#include "core/Strings.h"
#include "engine/base/Random.h"
#include "engine/physics/Body.h"
#include "engine/physics/Collider.h"
#include "player/vitals/PlayerCollisionZone.h"
#include "world/loot/LootableItemCollisionZone.h"

namespace game {

namespace {
constexpr int MOST_DROPPED = 1000;
constexpr int MOST_HELD = 10000;
} // namespace

void LootableItem::Awake() {
    _rigidbody = GetObject().Get<Body>();
    _collisionZone = GetObject().Get<LootableItemCollisionZone>();
}

void LootableItem::Start() {
    if (EnablePhysic)
        SimulatePhysics();
    else
        DisablePhysics(false);
    // A `SpawnChance` of 30 hides it on a roll above 30, about 70 times in 100. It is deactivated,
    // not destroyed.
    if (WorldObject && SpawnChance >= 0 && Random::Range(0.0f, 100.0f) > SpawnChance) GetObject().SetActive(false);
}

void LootableItem::SetPush(float pushForceY, float randomPushForceX) {
    _enablePushLogic = true;
    _pushForceY = pushForceY;
    _randomPushForceX = randomPushForceX;
}

// It is moved to the feet first, so that its bounds are measured there. With feet at 10, scatter
// 0.4 and a clear span from 9.8 to 12, it lands between 9.8 and 10.4. A scatter of 0 leaves no
// range, so the clear spot nearest the feet is used.
void LootableItem::DropNear(Vec2 feet, float scatter) {
    GetObject().SetPosition(feet);
    const Rect body = PhysicCollider ? PhysicCollider->Bounds() : Rect::Around(feet, {0, 0});
    const ClearSpan clear = ClearSpan::From(feet.x, body, scatter + body.Size().x);
    const float from = std::max(clear.Least, feet.x - scatter);
    const float to = std::min(clear.Most, feet.x + scatter);
    GetObject().SetPosition({from < to ? Random::Range(from, to) : clear.Nearest(feet.x), feet.y});
}

void LootableItem::SimulatePhysics() {
    _rigidbody->SetType(BodyType::Dynamic);
    _rigidbody->SetGravityScale(1);
    _rigidbody->SetFreezeRotation(true);
    if (_enablePushLogic) Push();
}

// The trigger is off in flight, so that it cannot be collected before it lands. Clearing the
// velocity makes the throw depend on the impulse alone.
void LootableItem::Push() {
    TriggerCollider->SetEnabled(false);
    _rigidbody->SetVelocity({0, 0});
    _rigidbody->AddImpulse({Random::Range(-_randomPushForceX, _randomPushForceX), _pushForceY});
}

// Without `destroyRigidbody` the body is kept, and `SimulatePhysics` can let it fall later.
void LootableItem::DisablePhysics(bool destroyRigidbody) {
    EnablePhysic = false;
    if (!_rigidbody) return;
    _rigidbody->SetType(BodyType::Kinematic);
    _rigidbody->SetGravityScale(0);
    _rigidbody->SetVelocity({0, 0});
    if (!destroyRigidbody) return;
    PhysicCollider->SetEnabled(false);
    Destroy(*_rigidbody);
}

void LootableItem::OnCollisionEnter(const Collision& collision) {
    if (!Physics::InMask(WallLayer, collision.Other.GetObject().GetLayer())) return;
    DisablePhysics(true);
    TriggerCollider->SetEnabled(true);
}

void LootableItem::SetCount(int count) {
    Count = std::clamp(count, 0, MOST_DROPPED);
}

void LootableItem::ChangeCount(int delta) {
    if (delta == 0) return;
    // Added in 64 bits, so that a large delta cannot overflow before the clamp. A count of 5 with
    // a delta of -8 becomes 0 and destroys the pick-up.
    Count = static_cast<int>(std::clamp<std::int64_t>(std::int64_t{Count} + delta, 0, MOST_HELD));
    if (Count == 0) Destroy(GetObject());
}

std::string LootableItem::GetName(bool withoutSpaces) const {
    return withoutSpaces ? Without(Name, " ") : Name;
}

void LootableItem::WithdrawAndDestroy() {
    if (_collisionZone && _collisionZone->player) _collisionZone->player->InteractButton->DisableForObject(GetObject());
    Destroy(GetObject());
}

} // namespace game
