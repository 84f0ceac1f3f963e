#pragma once

#include "world/zombies/EnemyStats.h"

namespace game {

class LootContainer;

/// A zombie's health, flags and colliders, and the decision whether a fall is its last.
class EnemyModel final : public Tracked {
public:
    explicit EnemyModel(const EnemyStats& kind) : Stats(kind), _bufferStats(kind) {}

    /// With the name of the death's animation.
    Event<const std::string&> OnDied;
    /// It fell, and is going to rise.
    Event<> OnRevive;
    Event<> OnStunned;

    EnemyStats Stats;
    /// Without any armor.
    float MaxHealth = 0;
    bool CanBeStunned = true;
    bool DebugHealth = false;
    /// How many times the usual distance an explosion's somersault carries it.
    float SaultOnExplosionForce = 1;

    /// May be unset.
    Ref<Body> Rigidbody;
    /// What bullets, strikes, explosions and portals meet.
    Ref<Collider> BulletTriggerCollider;
    Ref<Collider> PhysicalCollider;
    /// Hangs below the feet; its height is how deep in the floor band the zombie stands.
    Ref<Collider> FloorCollider;
    Ref<Collider> AttackCollider;
    Ref<engine::AudioSource> AudioSource;
    Ref<engine::SpriteRenderer> SpriteRenderer;
    Ref<game::LootContainer> LootContainer;

    /// Begins a new life, at a new depth.
    void InitializeModel();
    void RefreshStats(bool refreshMayDropItems, bool halfRefreshHP);

    /// `killChance` is the percentage of falls that are final.
    void ReceiveDamage(float amount, float killChance, bool stunned, bool canBeRaise);
    void HandleDeath(float killChance, bool canBeRaise);

    bool Stunned() const { return !Stats.CanMove && !Stats.CanAttack; }
    void SetStunned(bool stunned);
    /// Of overlapping stuns, the first to end frees the zombie.
    Task<> Stun();
    void StopMove() { Stats.CanMove = false; }
    void ResumeMove();
    void SetAttackState(bool isAttacking);

    void PlayOneShotSound(Sound clip);
    /// Only while nothing else of this zombie sounds.
    void PlaySound(Sound clip);
    void DropItem(std::string_view itemName, bool randomDrop);

private:
    /// The kind's own figures, so that nothing a module added in one life is carried into the next.
    const EnemyStats _bufferStats;
};

} // namespace game
