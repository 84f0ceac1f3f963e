/*
 * Keeps the working Stats of one zombie and decides what a hit leads to. Damage lowers the health,
 * then ends in a death, a fall with a later rise, or a stun. The outcome goes out as an event,
 * which the presenter turns into a change of state.
 */
#include "world/zombies/EnemyModel.h"

#include "engine/audio/AudioSource.h"
#include "engine/base/Random.h"
#include "engine/graphics/SpriteRenderer.h"
#include "engine/physics/Collider.h"
#include "world/loot/LootContainer.h"

namespace game {

namespace {
constexpr float LEAST_DEPTH = 0.08f;
constexpr float GREATEST_DEPTH = 0.7f;
constexpr float ORDERS_PER_UNIT = 60;
} // namespace

void EnemyModel::InitializeModel() {
    AttackCollider->SetEnabled(false);

    // A depth of 0.5 gives a box 0.5 high, shifted down by 0.25 so that its top edge stays at 0,
    // and a sorting order of -30.
    const float depth = Random::Range(LEAST_DEPTH, GREATEST_DEPTH);
    FloorCollider->SetSize({FloorCollider->Size().x, depth});
    FloorCollider->SetOffset({0, -depth / 2});
    SpriteRenderer->SortingOrder = -static_cast<int>(depth * ORDERS_PER_UNIT);

    RefreshStats(true, false);
}

void EnemyModel::RefreshStats(bool refreshMayDropItems, bool halfRefreshHP) {
    // Overwrites all that the past life changed, including health added by armor.
    Stats = _bufferStats;
    MaxHealth = Stats.Health;
    PhysicalCollider->SetEnabled(true);
    BulletTriggerCollider->SetEnabled(true);
    Stats.MayDropItems = refreshMayDropItems;
    // MaxHealth is already taken, so a kind with 100 health rises with 50 out of 100.
    if (halfRefreshHP) Stats.Health /= 2;
    Stats.CanMove = Stats.CanAttack = true;
}

void EnemyModel::ReceiveDamage(float amount, float killChance, bool stunned, bool canBeRaise) {
    if (amount <= 0) return;
    Stats.Health -= amount;
    if (DebugHealth)
        Log::Info("Враг: <color=yellow>{0}</color> | Оставшееся здоровье: <color=cyan>{1}</color>", Stats.Name,
                  Stats.Health);

    if (Stats.Health <= 0) {
        Stats.Health = 0;
        HandleDeath(killChance, canBeRaise);
    } else if (stunned) {
        Stun().Forget();
    }
}

void EnemyModel::HandleDeath(float killChance, bool canBeRaise) {
    if (Stats.Died) return;
    // With a killChance of 30, draws above 30 lead to a rise, so about 70 falls in 100 are not
    // final.
    if (canBeRaise && Random::Range(0.0f, 100.0f) > killChance) {
        OnRevive.Raise();
        return;
    }
    Stats.Died = true;
    OnDied.Raise("Death");
}

void EnemyModel::SetStunned(bool stunned) {
    Stats.CanMove = Stats.CanAttack = !stunned;
    if (stunned) OnStunned.Raise();
}

Task<> EnemyModel::Stun() {
    // An explosion or a finisher kills with health to spare, so a later blow can still get this far.
    if (!CanBeStunned || Stats.Died) co_return;
    SetStunned(true);
    co_await Delay(Stats.StunDuration);
    SetStunned(false);
}

void EnemyModel::ResumeMove() {
    // A stun clears both flags while StopMove clears only CanMove, so this ends a plain stop but
    // cannot cut a stun short.
    if (!Stunned()) Stats.CanMove = true;
}

void EnemyModel::SetAttackState(bool isAttacking) {
    PhysicalCollider->SetTrigger(!isAttacking);
    AttackCollider->SetEnabled(false);
    BulletTriggerCollider->SetEnabled(true);
}

void EnemyModel::PlayOneShotSound(Sound clip) {
    AudioSource->PlayOneShot(clip);
}

void EnemyModel::PlaySound(Sound clip) {
    if (AudioSource->IsPlaying()) return;
    AudioSource->Clip = clip;
    AudioSource->Play();
}

void EnemyModel::DropItem(std::string_view itemName, bool randomDrop) {
    LootContainer->DropItem(itemName, randomDrop);
}

} // namespace game
