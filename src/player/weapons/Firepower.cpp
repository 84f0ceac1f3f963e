/*
 * Estimates average damage from a weapon's figures without rolling anything. ShotOf joins a gun's
 * level with a round, and DamagePerSecond turns the result into a rate. A blast above 0 replaces
 * the hit, so accuracy, criticals and bullet count then play no part.
 */
#include "player/weapons/Firepower.h"

#include "player/items/WeaponItem.h"
#include "player/weapons/BulletModel.h"
#include "player/weapons/Explode.h"

namespace game {
namespace {

/// The means of the factors that a critical shot and a critical strike roll.
constexpr float MEAN_SHOT_CRITICAL = 2.79f;
// The middle of the strike's range of 2 to 4. The shot's mean weighs the middle of each band by
// its share: 0.11 + 0.16 + 0.44 + 0.7 + 1.38 = 2.79. Both must follow the rolls if those change.
constexpr float MEAN_STRIKE_CRITICAL = 3;

float BlastOf(const BulletModel& round) {
    if (!round.ExplosionOnCollision || !round.ExplosionEffect) return 0;
    const auto explosion = round.ExplosionEffect->Get<Explode>();
    return explosion ? explosion->Damage : 0;
}

} // namespace

float DamagePerSecond(const AttackFigures& attack) {
    if (attack.Seconds <= 0) return 0;
    if (attack.Blast > 0) return std::round(attack.Blast / attack.Seconds);
    const float critical = attack.CritDamage * (attack.IsShot ? MEAN_SHOT_CRITICAL : MEAN_STRIKE_CRITICAL);
    // Damage 20 with a 50 percent chance and a critical of 2.79 averages 20 * 1.895 = 37.9.
    const float hit = attack.Damage * Lerp(1.0f, critical, Clamp01(attack.CritChance / 100));
    return std::round(hit * Clamp01(attack.Accuracy / 100) * float(attack.Bullets) / attack.Seconds);
}

AttackFigures ShotOf(const WeaponItem& gun, const BaseItem::Level& level, const BulletModel& round) {
    const BulletStats& added = *round.Stats;
    return {.Damage = level.damage + added.damage,
            .Accuracy = level.accuracy + added.accuracy,
            .CritDamage = level.crit_dmg + added.crit_dmg,
            .CritChance = level.chance_crit + added.chance_crit,
            .Seconds = level.shoot_speed,
            .Bullets = gun.AmmoSprayCount,
            .Blast = BlastOf(round)};
}

float DamagePerSecond(const WeaponItem& gun, const BulletModel* round) {
    if (!round || !round->Stats) return gun.ItemStats->DPS;
    return DamagePerSecond(ShotOf(gun, *gun.ItemStats, *round));
}

float DamageOfABullet(const BaseItem::Level& level, const BulletModel& round) {
    const float blast = BlastOf(round);
    return blast > 0 ? blast : level.damage + round.Stats->damage;
}

} // namespace game
