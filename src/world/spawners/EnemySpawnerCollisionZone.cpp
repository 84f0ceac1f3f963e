/*
 * Turns the player's contact into the start of the spawner on the same object, passes over repeats
 * while SpawnStarted is set, and switches the object off if the spawner's Initialize did not
 * finish.
 */
#include "world/spawners/EnemySpawnerCollisionZone.h"

#include "player/vitals/PlayerCollisionZone.h"
#include "world/spawners/BaseZombieSpawner.h"

namespace game {

void EnemySpawnerCollisionZone::Start() {
    _spawner = GetObject().Get<BaseZombieSpawner>();
}

void EnemySpawnerCollisionZone::OnSpawn(Collider& collision) {
    if (!collision.GetObject().Get<PlayerCollisionZone>()) return;
    if (!_spawner->HasInitialized) {
        Log::Info("Спавнер <color=red>не был</color> успешно проинициализирован, объект будет отключен!");
        GetObject().SetActive(false);
    } else if (!_spawner->SpawnStarted) {
        _spawner->ActivateAsync();
    }
}

} // namespace game
