/*
 * Passes the zombie's AttackDamage, read at the moment of contact, to a player whose
 * PlayerCollisionZone is met; other colliders are ignored.
 */
#include "world/zombies/EnemyAttackZone.h"

#include "player/vitals/PlayerCollisionZone.h"
#include "player/vitals/PlayerPresenter.h"
#include "world/zombies/EnemyPresenter.h"

namespace game {

void EnemyAttackZone::OnPlayerHit(Collider& collision) {
    if (const auto player = collision.GetObject().Get<PlayerCollisionZone>())
        player->Presenter->ReceiveDamage(_presenter->Model->Stats.AttackDamage);
}

} // namespace game
