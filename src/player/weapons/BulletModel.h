#pragma once

#include "player/weapons/BulletStats.h"
#include "player/weapons/IPoolable.h"

#include <optional>

namespace game {

class EnemyPresenter;
class WeaponItem;

/// A projectile. Its template is also the ammunition type that clips, slots, pick-ups and shop rows hold.
class BulletModel final : public Component, public IPoolable {
public:
    /// On this same object, so each bullet works on its own copy.
    Ref<BulletStats> Stats;
    /// What `Stats` goes back to after a flight.
    game::BaseStats BaseStats;
    Ref<Body> Rigidbody;
    /// Of a straight flight, in units a second.
    float Speed = 0;
    bool UseArcTrajectory = false;
    float ArcHeight = 2;
    float ArcDuration = 1;
    float ArcDistance = 10;
    int PreviewResolution = 30;
    Color PreviewColor{1, 0.5f, 0, 0.8f};
    /// It leaves a copy of `ExplosionEffect` where it meets something, instead of hitting it.
    bool ExplosionOnCollision = false;
    Ref<Object> ExplosionEffect;
    Ref<engine::Trail> Trail;

    /// Fires it from the weapon's muzzle, with the weapon's and the buffs' figures added to its own.
    void Initialize(const WeaponItem& weapon, Vec2 shootDirection, float angleInRadians);
    void Deactivate() override;
    /// The `PreviewResolution` + 1 points of its arc from where it lies, for the developers' gallery.
    std::vector<Vec2> ArcPreview() const;

private:
    void Awake() override;
    void OnTriggerEnter(Collider& other) override;

    void ResetStats();
    void AddWeaponStats(const WeaponItem& weapon);
    Task<> Move(Vec2 direction, CancelToken token);
    Task<> MoveInArc(CancelToken token);
    Vec2 CalculateArcPoint(Vec2 from, Vec2 to, float share) const;
    Vec2 TravelDirection() const;
    void OnCollisionWithEnvironment();
    void HandleHit(EnemyPresenter& enemy);
    float CalculateDamage(float targetResistance);
    void ApplyDamage(EnemyPresenter& enemy, float damage);
    void CheckPenetration(float density);

    /// Ends the flight's routine.
    std::optional<CancelSource> _flightRoutine;
    bool _isCritical = false;
    Vec2 _startPosition{0, 0};
    Vec2 _targetPosition{0, 0};
    float _arcTimer = 0;
};

} // namespace game
