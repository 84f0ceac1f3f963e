#pragma once

#include "core/CollisionZone.h"
#include "engine/physics/Collider.h"

namespace game {

class BaseZombieSpawner;

/// Starts the spawner on its object when the player first comes by.
class EnemySpawnerCollisionZone final : public CollisionZone {
private:
    void OnEnable() override { onTriggerEnter2D.Subscribe(*this, &EnemySpawnerCollisionZone::OnSpawn); }
    void Start() override;
    void OnDisable() override { onTriggerEnter2D.Unsubscribe(*this); }
    void OnSpawn(Collider& collision);

    Ref<BaseZombieSpawner> _spawner;
};

} // namespace game
