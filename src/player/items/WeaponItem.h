#pragma once

#include "engine/audio/Sound.h"
#include "player/items/BaseItem.h"

namespace game {

class BulletModel;
class BulletStats;

/// A gun with its clip, or a melee weapon.
class WeaponItem final : public BaseItem {
public:
    /// How far a killing critical strike throws its victim.
    float KnockbackMultiplier = 1;
    bool IsReloading = false;
    Ref<Text> TotalDPSText;
    Ref<Text> ItemLevelText;
    /// Where bullets start. It is moved to `ActionPointPosition` when the gun is taken in hand.
    Ref<Object> ActionPoint;
    Vec2 ActionPointPosition{1, 1};
    bool IsAuto = false;
    bool showShootSettings = false;
    /// How much slower an exhausted player's attack is animated.
    float SlowShootMultiplier = 3;
    /// Whether the quick bar is locked while it fires.
    bool LockOuterSlots = false;
    /// The bullets that a shot releases, and the rounds that it costs.
    int AmmoSprayCount = 0;
    int AmmoSprayRemove = 0;
    /// False: loaded round by round.
    bool UseFullClipReload = true;
    /// True: the spread follows the accuracy. False: shots leave up to `BulletSpreadAngle` degrees upwards.
    bool IsBulletSpreadEnabled = true;
    float BulletSpreadAngle = 10;
    /// Templates. The first is its main ammunition; the others have to be unlocked.
    std::vector<Ref<BulletModel>> BulletTypes;
    Ref<BulletModel> EquipedBullet;
    int EquipedBulletCount = 0;
    float BaseAttackSpeed = 0;
    Sound AttackSound;
    Sound ReloadSound;
    Sound SlashSound;
    int CurrentStirkesForLevel = 0;

    bool IsRanged() const { return ItemStats->ammo > 0; }
    bool IsBroken() const { return CurrentDurability <= 0; }

    void SetBaseStats() override;

    /// Adds to whatever the clip holds, and saves it.
    void EquipAmmoInClip(const Ref<BulletModel>& bullet, int count);
    /// Does nothing unless the clip holds that many of that type. Saves nothing.
    void UnequipAmmoInClip(const Ref<BulletModel>& bullet, int count);
    void SetNewBulletType(const Ref<BulletModel>& bullet) { EquipedBullet = bullet; }
    void SetAmmoInClip(int count) { EquipedBulletCount = count; }
    void SetAmmoInClip(const Ref<BulletModel>& bullet, int count);
    /// Stores the number of rounds in the clip.
    void SaveClipCount(bool saveImmediately) const;
    int RoomInClip() const { return Difference(int(ItemStats->ammo), EquipedBulletCount); }
    bool CanShoot() const { return EquipedBulletCount > 0 && EquipedBullet; }
    bool TryGetEquipedBullet(Ref<BulletModel>& bullet, int& equipedInClipCount) const;
    void ApplyBulletStatsToWeapon(const BulletStats& stats);
};

} // namespace game
