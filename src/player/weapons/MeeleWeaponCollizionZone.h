#pragma once

#include "core/CollisionZone.h"
#include "engine/physics/Collider.h"

namespace game {

class EnemyPresenter;
class WeaponController;
class WeaponItem;

/// The reach of the melee weapon. The strike's animation switches its collider on, and it hits the zombies that it
/// then touches, as many as the weapon can take at once.
class MeeleWeaponCollizionZone final : public CollisionZone {
public:
    explicit MeeleWeaponCollizionZone(WeaponController& weaponController);

    void InitializeWeapon(const Ref<WeaponItem>& weapon) { _weapon = weapon; }
    void ResetHitCount() { _hitCount = 0; }
    void OnDetectEnemy(Collider& other);

private:
    void OnEnable() override { onTriggerEnter2D.Subscribe(*this, &MeeleWeaponCollizionZone::OnDetectEnemy); }
    void OnDisable() override { onTriggerEnter2D.Unsubscribe(*this); }

    float CalculateDamage(float targetResistance);
    void ApplyDamage(EnemyPresenter& enemy, float totalDamage);
    /// Whether a killing critical strike gave the zombie one of the special deaths.
    bool Finish(EnemyPresenter& enemy, float totalDamage);

    Ref<WeaponController> _weaponController;
    Ref<WeaponItem> _weapon;
    int _hitCount = 0;
    bool _isCritical = false;
};

} // namespace game
