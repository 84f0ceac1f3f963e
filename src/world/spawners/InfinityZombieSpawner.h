#pragma once

#include "world/spawners/BaseZombieSpawner.h"

namespace game {

/// Keeps up to the row's `limit` zombies in play for as long as it is enabled.
class InfinityZombieSpawner final : public BaseZombieSpawner {
public:
    /// With `honestSpawn`, each zombie has to pass its kind's chance when its turn comes. The pool holds at least
    /// `minPerType` of each kind that has a chance.
    explicit InfinityZombieSpawner(SpawnerSettings settings, bool honestSpawn = true, int minPerType = 1)
        : BaseZombieSpawner(std::move(settings)), _honestSpawn(honestSpawn), _minPerType(std::max(minPerType, 1)) {}

    void ActivateAsync() override;

private:
    void OnDisable() override;
    void Initialize() override;
    std::vector<Zombie> Preload() override;

    Task<> InfinitySpawnAsync(CancelToken token);
    /// Lets the pool's next zombie in, or sends it to the back of the queue. Returns the seconds until the next.
    int TakeTurn();
    float ChanceOf(const EnemyPresenter& zombie) const;

    bool _honestSpawn;
    int _minPerType;
    std::map<std::string_view, float> _zombieSpawnChances;
};

} // namespace game
