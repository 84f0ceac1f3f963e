/*
 * Places one batch, a zombie per physics step. Initialize keeps the kinds that have both a count
 * in the row and a template, and Preload makes that many of each. ActivateAsync then places the
 * whole sum, or in a room first rolls whether anything comes and uses the room's limit as the
 * number. Each despawn checks whether the spawner can switch itself off.
 */
#include "world/spawners/InstantZombieSpawner.h"

#include "core/Strings.h"
#include "engine/base/Random.h"
#include "world/zombies/EnemyPresenter.h"

namespace game {

void InstantZombieSpawner::Initialize() {
    BaseZombieSpawner::Initialize();
    _zombieSpawnCounts.clear();
    for (std::size_t i = 0; i < StageBalance::KINDS.size(); ++i)
        if (_currentStage.kinds[i] > 0 && FindTemplate(StageBalance::KINDS[i]))
            _zombieSpawnCounts.emplace_back(StageBalance::KINDS[i], _currentStage.kinds[i]);
    MakePool(true);
}

BaseZombieSpawner::Zombie InstantZombieSpawner::FindTemplate(std::string_view key) const {
    // The first match wins. Inner spaces count here, so "Big One" does not match the key "bigone".
    for (const Zombie& original : _zombieTemplates)
        if (original && Lowercase(Trimmed(Without(original->GetObject().Name, "(Clone)"))) == key) return original;
    return nullptr;
}

std::vector<BaseZombieSpawner::Zombie> InstantZombieSpawner::Preload() {
    std::vector<Zombie> batch;
    for (const auto& [key, count] : _zombieSpawnCounts) {
        const Zombie original = FindTemplate(key);
        for (int i = 0; i < count; ++i) {
            // The limit cuts the batch off in the row's order: with a limit of 2 and counts of 1
            // and 3, it holds one of each kind.
            if (_roomVariant && static_cast<int>(batch.size()) >= GetZombieLimitInSpawner()) return batch;
            if (original)
                batch.push_back(MakeZombie(*original));
            else
                Log::Info("No template named {} is set on the spawner.", key);
        }
    }
    return batch;
}

void InstantZombieSpawner::ActivateAsync() {
    SpawnStarted = true;
    if (!_roomVariant) {
        int total = 0;
        for (const auto& kind : _zombieSpawnCounts) total += kind.second;
        SpawnBatch(total, _source.Token()).Forget();
    } else if (GetSpawnerWorkChance() < Random::Range(0, 101)) {
        // Stage 10 gives a chance of 39, so a roll of 40 ends here and a roll of 39 still brings
        // the zombies.
        Log::Info("Спавнер не сработал");
        StopSpawning();
    } else {
        SpawnBatch(GetZombieLimitInSpawner(), _source.Token()).Forget();
    }
}

Task<> InstantZombieSpawner::SpawnBatch(int count, CancelToken token) {
    for (int i = 0; i < count; ++i) {
        InitializeZombie(*_zombiePool->Get());
        co_await NextPhysicsStep(token);
    }
}

void InstantZombieSpawner::OnDespawned() {
    if (CurrentSpawnCount <= 0) StopSpawning();
}

} // namespace game
