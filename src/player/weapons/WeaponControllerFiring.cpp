#include "core/PoolBase.h"
#include "engine/base/Random.h"
#include "engine/graphics/Trail.h"
#include "engine/scene/Resources.h"
#include "player/buffs/PlayerBuffController.h"
#include "player/hud/PlayerStatsView.h"
#include "player/items/WeaponItem.h"
#include "player/movement/PlayerAnimationView.h"
#include "player/vitals/PlayerModel.h"
#include "player/weapons/BulletModel.h"
#include "player/weapons/WeaponController.h"

namespace game {

namespace {

constexpr int MOST_PRELOADED_BULLETS = 20;
/// Degrees to either side, at an accuracy of 0.
constexpr float WIDEST_SPREAD = 12;

void Discard(const Ref<BulletModel>& bullet) {
    bullet->GetObject().SetActive(false);
    Destroy(bullet->GetObject());
}

} // namespace

int WeaponController::PoolSize() const {
    return std::min(int(Weapon->ItemStats->ammo), MOST_PRELOADED_BULLETS);
}

void WeaponController::InitializePool(int preloadCount) {
    if (_bulletPool) _bulletPool->Clear(false);
    _bulletPool.reset();
    _pooledBullet = nullptr;
    if (!Weapon || !Weapon->EquipedBullet) return;
    _pooledBullet = Weapon->EquipedBullet;
    _bulletPool = std::make_shared<PoolBase<Ref<BulletModel>>>(
        [this, bullet = _pooledBullet] { return Ref(Instantiate(*bullet, {.parent = _poolParent, .active = false})); },
        [](const Ref<BulletModel>& bullet) { bullet->GetObject().SetActive(true); },
        [](const Ref<BulletModel>& bullet) { bullet->GetObject().SetActive(false); }, Discard, preloadCount);
}

void WeaponController::RebuildPool() {
    if (_bulletPool) _bulletPool->Clear(true);
    InitializePool(Weapon ? PoolSize() : 0);
}

bool WeaponController::CanFire() const {
    return HoldsGun() && Weapon->CanShoot() && !Weapon->IsReloading && !PlayerModel->Died;
}

Task<> WeaponController::StartShooting() {
    if (_isShooting) co_return;
    _isShooting = true;
    const Finally done([this] { _isShooting = false; });
    // A gun taken up in the course of a hold fires in its turn, at its own pace, for the finger that is still down.
    do co_await DoShooting();
    while (_isHolding && CanFire());
}

Task<> WeaponController::DoShooting() {
    const float interval = View->GetAnimationTime("Attack");
    const bool exhausted = !_playerStatsView->CanAddTirednessFromAction(Weapon->ItemStats->tiredness);
    const float recoil = exhausted && !Weapon->IsAuto ? interval * Weapon->SlowShootMultiplier : interval;

    const auto weapon = Weapon;
    // A wait ends on a frame, and so a little late. The next is that much shorter, or the rate would sag with the frame
    // rate.
    float lateness = 0;
    while (_isHolding && Weapon == weapon && CanFire()) {
        // No shot and no tiredness while the hands throw a grenade; a finger that stays fires when they are free.
        if (View->IsThrowing()) {
            co_await NextFrame(_attackSource.Token());
            lateness = 0;
            continue;
        }
        if (weapon->IsBroken()) {
            ChangeFireButtonColor();
            _isHolding = false;
            break;
        }
        SetAttackSeconds(weapon->IsAuto ? recoil : recoil / PlayerBuffController::Instance()->ShootSpeedMultiplier);
        if (weapon->LockOuterSlots) LockOuterSlots(true, false);
        const double due = Time::Now() + interval - lateness;
        co_await FireShot(interval - lateness);
        lateness = std::clamp(float(Time::Now() - due), 0.0f, interval / 2);
    }
    _isAnimatingAttack = false;
    // The throw lets him walk when it is over.
    if (!View->IsThrowing()) PlayerModel->ResumeMove(false);
    if (weapon->LockOuterSlots) LockOuterSlots(false, false);
}

Task<> WeaponController::FireShot(float seconds) {
    _isAnimatingAttack = true;
    PlayerModel->StopMove(false);
    View->CallAttackAnimation("Attack");
    _playerStatsView->AddTirednessFromAction(Weapon->ItemStats->tiredness);
    _lastShotTime = Time::Now();
    co_await Delay(std::max(seconds, 0.0f), _attackSource.Token());
}

void WeaponController::Shoot() {
    auto& weapon = *Weapon;
    if (!weapon.CanShoot()) return;
    if (weapon.IsReloading) CancelReload();
    AttackAudioSource->PlayOneShot(weapon.AttackSound);
    // The ammunition may have been changed without the gun being taken up again.
    if (!_bulletPool || _pooledBullet != weapon.EquipedBullet) InitializePool(PoolSize());
    for (int i = 0; i < weapon.AmmoSprayCount; ++i) ReleaseBullet();
    OnShot.Raise();

    weapon.UnequipAmmoInClip(weapon.EquipedBullet, std::clamp(weapon.AmmoSprayRemove, 1, weapon.EquipedBulletCount));
    weapon.SaveClipCount(false);
    weapon.RemoveDurability(weapon.EquipedBullet->Stats->DurabilityCostPerBullet);
    UpdateAmmoUI();
    CountStrike();
    _lastShotTime = Time::Now();
    if (weapon.IsBroken()) {
        ChangeFireButtonColor();
        _isHolding = false;
    }
    if (std::string reason; weapon.EquipedBulletCount == 0 && CanReload(reason)) {
        ReloadByButton = false;
        StartReload(0, 0).Forget();
    }
}

float WeaponController::RollSpread() const {
    if (!Weapon->IsBulletSpreadEnabled) return Random::Range(0.0f, Weapon->BulletSpreadAngle);
    const float widest = WIDEST_SPREAD * (1 - Clamp01(Weapon->ItemStats->accuracy / 100));
    return Random::Range(-widest, widest);
}

void WeaponController::ReleaseBullet() {
    const float angle = Radians(RollSpread());
    const float facing = View->Direction.x;
    const Vec2 direction{facing != 0 ? std::cos(angle) * facing : 1, std::sin(angle)};

    const Ref<BulletModel> bullet = _bulletPool->Get();
    if (bullet->Trail) bullet->Trail->SetEnabled(false);
    bullet->Initialize(*Weapon, direction, angle);
    // Another gun or ammunition may have come into the hand while it flew, with a pool of its own.
    bullet->OnDeactivate.Subscribe(*this, [bullet, pool = std::weak_ptr(_bulletPool)] {
        if (const auto home = pool.lock())
            home->Return(bullet);
        else
            Discard(bullet);
    });
}

} // namespace game
