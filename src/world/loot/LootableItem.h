#pragma once

#include "engine/physics/Physics.h"
#include "world/loot/ILootable.h"
#include "world/loot/IPhysicsState.h"

namespace game {

class LootableItemCollisionZone;

/// A pick-up. A dropped one is thrown up, and can be collected once it has landed. A kind that cannot take what it
/// holds leaves it lying.
class LootableItem : public Component, public ILootable, public IPhysicsState {
public:
    /// Placed in a room and not dropped: it finds the shop by itself, and is there by `SpawnChance`.
    bool WorldObject = false;
    int Count = 0;
    /// In percent; a negative one is always.
    float SpawnChance = 0;
    /// What the player reads. Without its spaces it names the weapon, armor or grenade.
    std::string Name;
    bool EnablePhysic = false;
    Ref<Collider> TriggerCollider;
    Ref<Collider> PhysicCollider;
    /// What ends a fall.
    LayerMask WallLayer = 0;

    /// Has it thrown when it starts to fall, with these impulses upwards and at most sideways.
    void SetPush(float pushForceY, float randomPushForceX);
    /// Lays it down at random within `scatter` of the dropper's feet, but on the dropper's side of any wall or shut
    /// door, with its body clear of them: what falls beyond a wall lies where nobody can ever come.
    void DropNear(Vec2 feet, float scatter);

    Ref<Body> Rigidbody() const override { return _rigidbody; }
    void SimulatePhysics() override;
    void DisablePhysics(bool destroyRigidbody) override;
    virtual void Push();
    /// Public, for a `PhysicCollider` that is on a child because it needs a layer of its own.
    void OnCollisionEnter(const Collision& collision) override;

    virtual void SetCount(int count);
    /// Destroys the pick-up when nothing is left.
    virtual void ChangeCount(int delta);
    std::string GetName(bool withoutSpaces) const override;
    Object& GetObject() const override { return Component::GetObject(); }

protected:
    LootableItem() = default;

    void Awake() override;
    void Start() override;
    /// Takes it off the interaction button too.
    void WithdrawAndDestroy();

private:
    bool _enablePushLogic = false;
    float _pushForceY = 0;
    float _randomPushForceX = 0;
    Ref<Body> _rigidbody;
    Ref<LootableItemCollisionZone> _collisionZone;
};

} // namespace game
