/*
 * Hands what enters the zone to the presenter as a target, if it is the player or the portal that
 * he entered.
 */
#include "world/zombies/TargetDetectionZone.h"

#include "player/vitals/PlayerCollisionZone.h"
#include "world/portals/Portal.h"
#include "world/zombies/EnemyPresenter.h"

namespace game {

void TargetDetectionZone::EnableDetection() {
    _detectCollider->SetEnabled(true);
}

void TargetDetectionZone::OnTargetDetected(Collider& collision) {
    Object& other = collision.GetObject();
    if (other.Get<PlayerCollisionZone>()) {
        _detectCollider->SetEnabled(false);
        _presenter->SetNewTarget(other);
    } else if (const auto portal = other.Get<Portal>(); portal && portal->PlayerIsEntry()) {
        // Detection stays on here, so that the player, once seen, can replace the portal.
        _presenter->SetNewTarget(other);
    }
}

} // namespace game
