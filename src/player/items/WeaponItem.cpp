/*
 * Tracks which bullet type is in the clip and how many rounds, and lays a bullet's bonuses over
 * the weapon's stats. `EquipAmmoInClip` changes the clip and saves both its count and its type,
 * whereas `UnequipAmmoInClip` and `SetAmmoInClip` change memory alone and leave saving to a call
 * of `SaveClipCount`. Bonuses go into the working copy from `BaseItem`, so the level table stays
 * as it was read.
 */
#include "player/items/WeaponItem.h"

#include "core/SaveData.h"
#include "core/SaveKeys.h"
#include "player/weapons/BulletModel.h"

namespace game {

void WeaponItem::SetBaseStats() {
    BaseItem::SetBaseStats();
    BaseAttackSpeed = ItemStats->shoot_speed;
}

void WeaponItem::EquipAmmoInClip(const Ref<BulletModel>& bullet, int count) {
    if (count < 0 || !bullet) return;
    // The clip holds one type, so rounds already there count as the new one: 3 and 5 more make 8
    // of `bullet`. The sum is not capped here; `RoomInClip` tells how many fit. A count of 0 is
    // accepted and just changes the type.
    SetAmmoInClip(bullet, EquipedBulletCount + count);
    Log::Info("Патрон <color=yellow>{0}</color> успешно экипирован в {1}! Кол-во патрон в обойме = "
              "<color=yellow>{2}</color> шт!",
              bullet->Stats->Name, Name, EquipedBulletCount);
    SaveClipCount(true);
    SaveData::SaveString(Name + SaveKeys::ITEM_EQUIPED_BULLET_NAME, bullet->Stats->Name, true);
}

void WeaponItem::UnequipAmmoInClip(const Ref<BulletModel>& bullet, int count) {
    if (count > 0 && count <= EquipedBulletCount && CanShoot() && EquipedBullet == bullet) EquipedBulletCount -= count;
}

void WeaponItem::SetAmmoInClip(const Ref<BulletModel>& bullet, int count) {
    EquipedBullet = bullet;
    EquipedBulletCount = count;
}

void WeaponItem::SaveClipCount(bool saveImmediately) const {
    SaveData::SaveInt(Name + SaveKeys::ITEM_EQUIPED_BULLET_COUNT, EquipedBulletCount, saveImmediately);
}

bool WeaponItem::TryGetEquipedBullet(Ref<BulletModel>& bullet, int& equipedInClipCount) const {
    bullet = EquipedBullet;
    // Without a type the count is reported as 0, whatever the field holds.
    equipedInClipCount = bullet ? EquipedBulletCount : 0;
    return bool(bullet);
}

void WeaponItem::ApplyBulletStatsToWeapon(const BulletStats& stats) {
    // Starting afresh keeps bonuses from piling up: damage 10 with a bonus of 2 is 12 however
    // often this is called. It also points `ItemStats` at `_workingStats`, so the sums below take
    // effect. Passing false keeps the weapon's wear.
    ResetStats(false);
    if (!GetStats()) {
        Log::Info("Weapon stats = <color=red>null!</color>");
        return;
    }
    _workingStats.accuracy += stats.accuracy;
    _workingStats.damage += stats.damage;
    _workingStats.durability += stats.durability;
    _workingStats.penetration += stats.penetration;
    _workingStats.crit_dmg += stats.crit_dmg;
    _workingStats.chance_crit += stats.chance_crit;
    _workingStats.kill_chance += stats.kill_chance;
    _workingStats.tiredness += stats.tiredness;
}

} // namespace game
