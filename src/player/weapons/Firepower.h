#pragma once

#include "player/items/BaseItem.h"

namespace game {

class BulletModel;
class WeaponItem;

/// What a weapon's attacks are made of, as far as the damage that they deal goes.
struct AttackFigures {
    float Damage = 0;
    /// In percent, as are the chances.
    float Accuracy = 0;
    float CritDamage = 0;
    float CritChance = 0;
    /// From one attack to the next.
    float Seconds = 0;
    int Bullets = 1;
    /// What a round that bursts does in place of hitting; 0 for one that hits.
    float Blast = 0;
    bool IsShot = true;
};

/// What the attacks deal a second on average to a zombie that stands and takes them, to the whole: the figure of the
/// cards and the level tables.
float DamagePerSecond(const AttackFigures& attack);
/// A gun's shot at that level with that round, whose figures add to the level's. A round's own pace only shows on the
/// panels: the gun fires at the level's.
AttackFigures ShotOf(const WeaponItem& gun, const BaseItem::Level& level, const BulletModel& round);
/// A gun's damage per second at its present level with that round; without one, the level's own figure, which is that
/// of its first round.
float DamagePerSecond(const WeaponItem& gun, const BulletModel* round);
/// What one bullet of that round does at that level: the burst, for a round that bursts.
float DamageOfABullet(const BaseItem::Level& level, const BulletModel& round);

} // namespace game
