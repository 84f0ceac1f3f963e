/*
 * Opens a damaging circle when the object starts, shakes the camera, and closes the circle after
 * ColliderDisableDelay. OnTriggerEnter gives each explodable target it meets the full Damage,
 * whatever its distance, and skips dead zombies.
 */
#include "player/weapons/Explode.h"

#include "engine/physics/Collider.h"
#include "world/zombies/EnemyPresenter.h"

namespace game {

namespace {

constexpr float KILL_CHANCE = 100;
constexpr Vec2 WOUND_OFFSET{0, 1};

} // namespace

void Explode::Awake() {
    circleCollider->SetRadius(ExplodeRadius);
}

Task<> Explode::Burst() {
    circleCollider->SetEnabled(true);
    TweenAnimationManager::ShakeCameraEvent(ShakeType, ShadeStrength);
    // The namespace is needed because the member Delay, the fuse, hides the function.
    co_await engine::Delay(ColliderDisableDelay, DestroyToken());
    circleCollider->SetEnabled(false);
}

void Explode::OnTriggerEnter(Collider& other) {
    const auto target = other.GetObject().Get<IExplodable>();
    const auto enemy = other.GetObject().Get<EnemyPresenter>();
    if (!target || (enemy && enemy->Model->Stats.Died)) return;

    // A zombie that this kills has no collider to ask afterwards.
    const Vec2 center = GetObject().Position(), nearest = other.ClosestPoint(center);
    target->OnExplode(Damage, KILL_CHANCE, center, false);
    target->PlayHitEffect(nearest + WOUND_OFFSET);
}

} // namespace game
