#pragma once

#include "world/spawners/BaseZombieSpawner.h"

namespace game {

/// Places one batch, and switches itself off when the last of it has been cleared away. A room's batch may not come at
/// all, and is as large as the floor number allows.
class InstantZombieSpawner final : public BaseZombieSpawner {
public:
    explicit InstantZombieSpawner(SpawnerSettings settings, bool roomVariant = false)
        : BaseZombieSpawner(std::move(settings)), _roomVariant(roomVariant) {}

    void ActivateAsync() override;
    void StopSpawning() { GetObject().SetActive(false); }

    // For a room: the percent chance that its zombies come, and how many they are.
    int GetSpawnerWorkChance() const { return std::clamp(_currentStage.stage + 29, 29, 95); }
    int GetZombieLimitInSpawner() const { return std::clamp(_currentStage.stage / 6 + 1, 1, 6); }

private:
    void Initialize() override;
    std::vector<Zombie> Preload() override;
    void OnDespawned() override;

    Task<> SpawnBatch(int count, CancelToken token);
    Zombie FindTemplate(std::string_view key) const;

    bool _roomVariant;
    /// In the order of a row's members.
    std::vector<std::pair<std::string_view, int>> _zombieSpawnCounts;
};

} // namespace game
