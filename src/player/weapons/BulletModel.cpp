/*
 * Flies a pooled projectile from launch to its return. Initialize restores the figures, adds the
 * weapon's and starts one flight routine, Move or MoveInArc, which runs until its token is
 * cancelled. OnTriggerEnter then bursts the round, resolves a hit on a zombie or ends the flight.
 * Stats is working data that hits and penetration use up, so Deactivate puts it back from
 * BaseStats before it raises OnDeactivate.
 */
#include "player/weapons/BulletModel.h"

#include "core/AdminCmds.h"
#include "engine/base/Random.h"
#include "engine/graphics/Trail.h"
#include "engine/physics/Body.h"
#include "engine/physics/Collider.h"
#include "engine/scene/Resources.h"
#include "player/buffs/PlayerBuffController.h"
#include "player/items/WeaponItem.h"
#include "player/weapons/HitReport.h"
#include "world/zombies/EnemyPresenter.h"

namespace game {

namespace {

/// How far along its arc a bullet looks to find its heading.
constexpr float LOOK_AHEAD = 0.01f;

// The bands are cumulative and searched in order, so they must stay sorted by HighestRoll. A roll
// of 8 passes over 1 and 3 and lands in the band up to 11, for a factor of 5 to 6; above 31 the
// factor is the plain 2.
struct CriticalBand {
    float HighestRoll;
    float Least;
    float Most;
};

constexpr CriticalBand CRITICAL_BANDS[] = {{1, 10, 12}, {3, 7, 9}, {11, 5, 6}, {31, 3, 4}};
constexpr float PLAIN_CRITICAL = 2;

float RollCriticalFactor() {
    const float roll = hits::RollPercent();
    for (const auto& band : CRITICAL_BANDS)
        if (roll <= band.HighestRoll) return Random::Range(band.Least, band.Most);
    return PLAIN_CRITICAL;
}

} // namespace

void BulletModel::Awake() {
    if (!Stats) {
        Log::Error("Характеристики пули не заданы в редакторе!");
        return;
    }
    BaseStats = *Stats;
    ResetStats();
}

void BulletModel::ResetStats() {
    // The cast limits the copy to the figures that change in flight; name, weight and sounds are
    // left alone.
    if (Stats) static_cast<game::BaseStats&>(*Stats) = BaseStats;
    _isCritical = false;
    _arcTimer = 0;
}

void BulletModel::Initialize(const WeaponItem& weapon, Vec2 shootDirection, float angleInRadians) {
    // Drops the listeners of the last flight, so whoever wants this flight's end must subscribe
    // after Initialize.
    OnDeactivate.Clear();
    ResetStats();
    AddWeaponStats(weapon);
    _startPosition = weapon.ActionPoint->Position();
    auto& object = GetObject();
    object.SetPosition(_startPosition);
    object.SetRotation(Degrees(angleInRadians));
    if (UseArcTrajectory) {
        _targetPosition = _startPosition + shootDirection * ArcDistance;
        Rigidbody->SetVelocity({0, 0});
        Rigidbody->SetType(BodyType::Kinematic);
    } else {
        object.SetScale({shootDirection.x < 0 ? -1 : 1, 1});
    }
    if (!_flightRoutine) {
        _flightRoutine = CancelSource::Linked(ActiveToken(), {});
        const CancelToken token = _flightRoutine->Token();
        (UseArcTrajectory ? MoveInArc(token) : Move(shootDirection, token)).Forget();
    }
    if (Trail) Trail->SetEnabled(true);
}

void BulletModel::AddWeaponStats(const WeaponItem& weapon) {
    const auto& level = *weapon.ItemStats;
    const auto& buffs = *PlayerBuffController::Instance();
    Stats->damage += level.damage * buffs.RangeDamageMultiplier;
    Stats->accuracy += level.accuracy * buffs.AccuracyMultiplier;
    Stats->crit_dmg += level.crit_dmg * buffs.RangeCritDmgMultiplier;
    Stats->chance_crit += level.chance_crit * buffs.RangedCritChanceMultiplier;
    Stats->kill_chance += level.kill_chance * buffs.KillChanceMultiplier;
    Stats->pushung += level.pushing;
    Stats->penetration += level.penetration;
}

Task<> BulletModel::Move(Vec2 direction, CancelToken token) {
    while (true) {
        // Set anew each frame, so that a collision or drag cannot slow or turn the bullet for
        // long.
        Rigidbody->SetVelocity(direction * Speed);
        co_await NextFrame(token);
    }
}

Task<> BulletModel::MoveInArc(CancelToken token) {
    auto& object = GetObject();
    while (_arcTimer < ArcDuration) {
        _arcTimer += Time::Delta();
        const float share = _arcTimer / ArcDuration;
        object.Move(CalculateArcPoint(_startPosition, _targetPosition, share) - object.Position());
        // From the end of the arc on, the point ahead is no longer ahead, so the last heading is
        // kept for the straight flight that follows.
        if (share < 1) object.SetRotation(Heading(TravelDirection()));
        co_await NextFrame(token);
    }
    // A step taken from a paused frame would leave it hanging in the air.
    while (Time::Delta() == 0) co_await NextFrame(token);
    // Keeps the arc's average pace: 10 units in 1 second gives 0.2 units for a frame of 0.02
    // seconds.
    const Vec2 step = Direction(object.Rotation()) * (ArcDistance / ArcDuration * Time::Delta());
    while (true) {
        object.Move(step);
        co_await NextFrame(token);
    }
}

Vec2 BulletModel::CalculateArcPoint(Vec2 from, Vec2 to, float share) const {
    return Lerp(from, to, Clamp01(share)) + Vec2{0, ArcHeight * std::sin(PI * share)};
}

Vec2 BulletModel::TravelDirection() const {
    if (!UseArcTrajectory) return Normalized(Rigidbody->Velocity());
    const float ahead = std::min(_arcTimer / ArcDuration + LOOK_AHEAD, 1.0f);
    return Normalized(CalculateArcPoint(_startPosition, _targetPosition, ahead) - GetObject().Position());
}

std::vector<Vec2> BulletModel::ArcPreview() const {
    const Vec2 from = GetObject().Position(), to = from + Direction(GetObject().Rotation()) * ArcDistance;
    std::vector<Vec2> points;
    for (int i = 0; i <= PreviewResolution; ++i)
        points.push_back(CalculateArcPoint(from, to, float(i) / float(PreviewResolution)));
    return points;
}

void BulletModel::OnTriggerEnter(Collider& other) {
    const auto enemy = other.GetObject().Get<EnemyPresenter>();
    if (enemy && enemy->Model->Stats.Died) return;
    // Tested before the zombie branch, so an explosive round bursts on a living zombie without an
    // accuracy roll.
    if (ExplosionOnCollision)
        OnCollisionWithEnvironment();
    else if (enemy)
        HandleHit(*enemy);
    else
        Deactivate();
}

void BulletModel::OnCollisionWithEnvironment() {
    Instantiate(*ExplosionEffect, {.position = GetObject().Position()});
    Deactivate();
}

void BulletModel::HandleHit(EnemyPresenter& enemy) {
    // Here and on a miss the bullet flies on and can still meet another zombie.
    if (!enemy.TargetInSight()) return;
    if (hits::RollPercent() >= Stats->accuracy) {
        hits::ShowMiss(enemy);
        return;
    }
    ApplyDamage(enemy, CalculateDamage(enemy.Model->Stats.DamageResistance));
    enemy.Knockback(TravelDirection(), Stats->pushung * hits::PUSH_FORCE);
    // Comes last because it may deactivate the bullet, and the reset would take the weapon's share
    // out of the push.
    CheckPenetration(enemy.Model->Stats.Density);
}

float BulletModel::CalculateDamage(float targetResistance) {
    // ApplyDamage reads this flag, so the damage must be calculated first.
    _isCritical = hits::RollPercent() <= Stats->chance_crit;
    const float raw = _isCritical ? RollCriticalFactor() * (Stats->damage * Stats->crit_dmg) : Stats->damage;
    return std::max(0.0f, raw - targetResistance);
}

void BulletModel::ApplyDamage(EnemyPresenter& enemy, float damage) {
    if (_isCritical && damage >= hits::SMASHING_OVERKILL * enemy.Model->MaxHealth) {
        enemy.HandleDeath("ZombieSmash");
    } else {
        enemy.ReceiveDamage(damage, Stats->kill_chance, false);
        enemy.PlayHitEffect(GetObject().Position());
        if (Stats->DamageSound) AdminCmds::PlayOneShotSound(Stats->DamageSound, true);
    }
    hits::ShowDamage(enemy, damage, _isCritical);
}

// Damage falls in proportion to the penetration left. With 10 against a density of 4, 6 remains
// and damage drops to 0.6 of itself; a second such zombie leaves 2 and a fifth of the first
// damage.
void BulletModel::CheckPenetration(float density) {
    const float rest = Stats->penetration - density;
    if (rest <= 0) {
        Deactivate();
        return;
    }
    Stats->damage *= rest / Stats->penetration;
    Stats->penetration = rest;
}

void BulletModel::Deactivate() {
    // Emptied as well as cancelled, since Initialize starts a routine only when none is held.
    if (auto flight = std::exchange(_flightRoutine, std::nullopt)) flight->Cancel();
    if (UseArcTrajectory) {
        Rigidbody->SetType(BodyType::Dynamic);
        Rigidbody->SetVelocity({0, 0});
    }
    ResetStats();
    // Raised last, so that a listener gets a bullet already reset and may launch it again.
    OnDeactivate.Raise();
}

} // namespace game
