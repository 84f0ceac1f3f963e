/*
 * Turns the touches of the strike's collider into misses, hits or special deaths. OnDetectEnemy
 * rolls accuracy, checks how many zombies were already hit, and hands the damage to ApplyDamage,
 * which offers a killing critical to Finish. CalculateDamage sets _isCritical for ApplyDamage, so
 * it must run first. _hitCount grows until ResetHitCount is called.
 */
#include "player/weapons/MeeleWeaponCollizionZone.h"

#include "core/AdminCmds.h"
#include "engine/base/Random.h"
#include "engine/graphics/SpriteRenderer.h"
#include "engine/physics/Collider.h"
#include "player/buffs/PlayerBuffController.h"
#include "player/effects/HitEffectsManager.h"
#include "player/items/WeaponItem.h"
#include "player/movement/PlayerAnimationView.h"
#include "player/weapons/HitReport.h"
#include "player/weapons/WeaponController.h"
#include "world/zombies/EnemyPresenter.h"
#include "world/zombies/EnemyView.h"

namespace game {

namespace {

constexpr float LEAST_CRITICAL = 2;
constexpr float MOST_CRITICAL = 4;

} // namespace

MeeleWeaponCollizionZone::MeeleWeaponCollizionZone(WeaponController& weaponController)
    : _weaponController(weaponController) {}

void MeeleWeaponCollizionZone::OnDetectEnemy(Collider& other) {
    const auto enemy = other.GetObject().Get<EnemyPresenter>();
    if (!enemy || !_weapon) return;
    if (hits::RollPercent() > _weapon->ItemStats->accuracy * PlayerBuffController::Instance()->AccuracyMultiplier) {
        hits::ShowMiss(*enemy);
        return;
    }
    // Misses have returned before this and use up no place: with a capture of 2, two zombies can
    // be hit however many were missed.
    if (float(_hitCount) >= _weapon->ItemStats->capture) return;
    ApplyDamage(*enemy, CalculateDamage(enemy->Model->Stats.DamageResistance));
    enemy->Knockback(_weaponController->View->Direction, _weapon->ItemStats->pushing * hits::PUSH_FORCE);
    ++_hitCount;
}

float MeeleWeaponCollizionZone::CalculateDamage(float targetResistance) {
    const auto& level = *_weapon->ItemStats;
    const auto& buffs = *PlayerBuffController::Instance();
    _isCritical = hits::RollPercent() <= buffs.MeleeCritChanceMultiplier * level.chance_crit;
    float damage = level.damage;
    if (_isCritical)
        damage *= buffs.MeleeCritDmgMultiplier * (Random::Range(LEAST_CRITICAL, MOST_CRITICAL) * level.crit_dmg);
    // Resistance comes off after the buffs. Damage 20 with a factor of 3 * 1.5 and no buffs is 90,
    // less a resistance of 10 leaves 80.
    return std::max(0.0f, damage * buffs.MeleeDamageMultiplier - targetResistance);
}

void MeeleWeaponCollizionZone::ApplyDamage(EnemyPresenter& enemy, float totalDamage) {
    const auto& stats = enemy.Model->Stats;
    // Finish stands last in the test because calling it already has effects.
    if (_isCritical && totalDamage >= stats.Health && !stats.Died && Finish(enemy, totalDamage)) return;

    enemy.ReceiveDamage(totalDamage, _weapon->ItemStats->kill_chance, true);
    enemy.PlayHitEffect(enemy.View->SpriteRenderer->Bounds().Center());
    if (_weapon->AttackSound) AdminCmds::PlayOneShotSound(_weapon->AttackSound, true);
    hits::ShowDamage(enemy, totalDamage, _isCritical);
}

bool MeeleWeaponCollizionZone::Finish(EnemyPresenter& enemy, float totalDamage) {
    // Set before the death, because OnDetectEnemy pushes the zombie once ApplyDamage returns.
    enemy.SetKnockbackMultiplier(_weapon->KnockbackMultiplier);
    hits::ShowDamage(enemy, totalDamage, true, hits::YELLOW);

    const int stage = _weaponController->ComboStage();
    const bool big = enemy.Model->Stats.Name == "Bully" || enemy.Model->Stats.Name == "Jock";
    const bool berserk = PlayerBuffController::Instance()->BerserkIsActive;
    // Combo stages 3 and 4 finish ordinary zombies. The big ones need berserk instead, and at
    // other stages an ordinary one needs berserk and twice its maximum health in damage, so 100
    // for a maximum of 50.
    if ((stage == 3 || stage == 4) && !big) {
        enemy.HandleDeath("sault");
    } else if (big && berserk) {
        enemy.HandleDeath("sault");
        HitEffectsManager::Instance()
            ->SpawnTextEffect(HitEffectType::Text, enemy.GetObject(), 0, hits::DamageText(totalDamage), true)
            .Forget();
    } else if (berserk && totalDamage >= hits::SMASHING_OVERKILL * enemy.Model->MaxHealth) {
        enemy.HandleDeath("ZombieSmash");
    } else {
        return false;
    }
    return true;
}

} // namespace game
