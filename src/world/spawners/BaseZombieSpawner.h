#pragma once

#include "core/Game.h"
#include "core/ZombiePool.h"
#include "world/spawners/StageBalance.h"

#include <map>
#include <optional>

namespace game {

class EnemyPresenter;

struct SpawnerSettings {
    /// The balance table: `{"stage_balance": [...]}`, with a row for each floor.
    Data jsonFile;
    /// Each is named after its kind.
    std::vector<Ref<EnemyPresenter>> zombieTemplates;
    /// May be unset.
    Ref<Object> parentObject;
    /// Anywhere in the bounds of `areaCollider`, instead of at the spawner.
    bool randomSpawnPosition = false;
    /// Within its very shape.
    bool accurateRandomSpawn = false;
    Ref<Collider> areaCollider;
};

/// Prepares the floor's mix of zombies when it is enabled, lets them in once it is activated, and takes back those
/// that are dead for good.
class BaseZombieSpawner : public Component {
public:
    bool SpawnStarted = false;
    /// False after a fault in the table.
    bool HasInitialized = false;
    /// Placed and not yet taken back, so bodies count.
    int CurrentSpawnCount = 0;

    virtual void ActivateAsync() {}
    virtual Vec2 GetRandomSpawnPosition() const;

protected:
    using Zombie = Ref<EnemyPresenter>;

    explicit BaseZombieSpawner(SpawnerSettings settings);

    void OnEnable() override;
    void OnDisable() override;
    /// Takes the row of the current floor; throws when there is none.
    virtual void Initialize();
    /// A new batch for the pool.
    virtual std::vector<Zombie> Preload() = 0;
    virtual void OnDespawned() {}

    void MakePool(bool activateOnGet);
    /// Switched off.
    Zombie MakeZombie(const EnemyPresenter& original) const;
    /// Puts an active zombie into play.
    void InitializeZombie(EnemyPresenter& zombie);

    std::vector<Zombie> _zombieTemplates;
    StageBalance _currentStage;
    /// Ends all of this spawner's waits.
    CancelSource _source;
    std::optional<ZombiePool<Zombie>> _zombiePool;

private:
    StageBalanceData LoadJsonData() const;
    void InitializeStageBalances(const StageBalanceData& data);
    Task<> Despawn(Zombie enemy);

    Data _jsonFile;
    Ref<Object> _parentObject;
    bool _randomSpawnPosition;
    bool _accurateRandomSpawn;
    Ref<Collider> _areaCollider;
    std::map<int, StageBalance> _stageBalances;
};

} // namespace game
