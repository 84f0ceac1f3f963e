/*
 * Boils an item's figures down to one number, so that items of the same role can be compared by
 * ratio. RoleOf picks the formula: armor by the damage it lets through, melee by damage and reach
 * into a crowd, guns by damage, ammunition and reloading. Numbers of different roles are not on
 * one scale.
 */
#include "playtest/climb/Worth.h"

#include "engine/storage/Store.h"
#include "player/items/ArmorItem.h"
#include "player/items/WeaponItem.h"
#include "player/weapons/BulletModel.h"
#include "player/weapons/BulletStats.h"
#include "player/weapons/Explode.h"

namespace playtest::climb {
namespace {

/// There is not always a second zombie behind the first.
constexpr float WORTH_OF_A_FURTHER_TARGET = 0.1f;
constexpr float MOST_FURTHER_TARGETS = 4;
/// It takes the whole crowd, and finishes whatever it halves.
constexpr float WORTH_OF_A_BLAST = 4;

// Each further target adds a tenth, up to four: 2 give 1.2, while 10 give 1.4. Negative counts are
// treated as 0.
float CrowdFactor(float furtherTargets) {
    return 1 + WORTH_OF_A_FURTHER_TARGET * std::clamp(furtherTargets, 0.0f, MOST_FURTHER_TARGETS);
}

Ref<Explode> ExplosionOf(const BulletModel& round) {
    return round.ExplosionOnCollision ? round.ExplosionEffect->Get<Explode>() : nullptr;
}

float DamageOf(const BaseItem::Level& gun, const BulletModel& round) {
    if (const auto explosion = ExplosionOf(round)) return explosion->Damage;
    return (gun.damage + round.Stats->damage) * std::min(gun.accuracy + round.Stats->accuracy, 100.0f);
}

float GunWorth(const WeaponItem& gun, const BaseItem::Level& level, const BulletModel& round) {
    // Reloading lowers the worth: 30 rounds, one a shot at 0.1 seconds, last 3 seconds, and with a
    // reload of 1.5 he fires for two thirds of the time.
    const float clipSeconds = level.ammo / float(gun.AmmoSprayRemove) * level.shoot_speed;
    const float firingShare = clipSeconds / (clipSeconds + level.reload_speed);
    const float crowd =
        ExplosionOf(round) ? WORTH_OF_A_BLAST : CrowdFactor(level.penetration + round.Stats->penetration);
    // The card's figure is for the first ammunition.
    return level.DPS * DamageOf(level, round) / DamageOf(level, *gun.BulletTypes.front()) * firingShare * crowd;
}

} // namespace

Role RoleOf(const BaseItem& item) {
    if (dynamic_cast<const ArmorItem*>(&item)) return Role::Armor;
    return item.ItemStats->ammo > 0 ? Role::Gun : Role::Melee;
}

int UnlockedTypes(const BaseItem& item) {
    if (RoleOf(item) != Role::Gun) return 0;
    // A gun's first type needs no key. Counting stops at the first missing key, so keys 1 and 2
    // give 3 types.
    int unlocked = 1;
    while (Store::HasKey(fmt::format("AmmoTypeSlot{}{}", item.Name, unlocked))) ++unlocked;
    return unlocked;
}

float Worth(const BaseItem& item, int level, int ammunition) {
    const BaseItem::Level& figures = *item.GetLevelStats(level);
    // Less damage let through means a longer life: 0.5 gives 2, and 0.25 gives 4.
    if (RoleOf(item) == Role::Armor) return 1 / figures.health_resist;
    // The first target is already in DPS, so a capture of 3 counts as 2 further ones.
    if (RoleOf(item) == Role::Melee) return figures.DPS * CrowdFactor(figures.capture - 1);
    const auto& gun = dynamic_cast<const WeaponItem&>(item);
    return GunWorth(gun, figures, *gun.BulletTypes.at(ammunition));
}

float Worth(const BaseItem& item) {
    return Worth(item, item.ItemLevel(), UnlockedTypes(item) - 1);
}

} // namespace playtest::climb
