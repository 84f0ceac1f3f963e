/*
 * Feeds zombies from the pool into play one turn at a time while fewer than the row's limit are
 * there. Initialize takes the row's numbers as percent chances, and Preload builds the batch from
 * the kinds that have one. The loop begun by ActivateAsync alternates between taking turns and
 * waiting for room, which the base class's Despawn makes by lowering the count, until the token is
 * cancelled.
 */
#include "world/spawners/InfinityZombieSpawner.h"

#include "core/Strings.h"
#include "engine/base/Random.h"
#include "world/zombies/EnemyPresenter.h"

namespace game {

void InfinityZombieSpawner::Initialize() {
    BaseZombieSpawner::Initialize();
    for (std::size_t i = 0; i < StageBalance::KINDS.size(); ++i)
        _zombieSpawnChances[StageBalance::KINDS[i]] = static_cast<float>(_currentStage.kinds[i]);
    // The chances must be filled in by now, since Preload chooses its candidates by them. Zombies
    // come out switched off, because TakeTurn may put one back unseen.
    MakePool(false);
}

void InfinityZombieSpawner::OnDisable() {
    if (_zombiePool) _zombiePool->Clear();
    BaseZombieSpawner::OnDisable();
}

float InfinityZombieSpawner::ChanceOf(const EnemyPresenter& zombie) const {
    // A template named "Big One(Clone)" is looked up as "bigone". A name that is not among the
    // kinds has chance 0 and so never enters the batch.
    const auto chance = _zombieSpawnChances.find(Lowercase(Without(Without(zombie.GetObject().Name, "(Clone)"), " ")));
    return chance != _zombieSpawnChances.end() ? chance->second : 0;
}

std::vector<BaseZombieSpawner::Zombie> InfinityZombieSpawner::Preload() {
    std::vector<Zombie> candidates;
    for (const Zombie& original : _zombieTemplates)
        if (original && ChanceOf(*original) > 0) candidates.push_back(original);
    if (candidates.empty()) {
        Log::Error("Нет доступных типов зомби для спавна!");
        return {};
    }

    std::vector<Zombie> batch;
    const auto add = [&](int candidate, int count) {
        for (int i = 0; i < count; ++i) batch.push_back(MakeZombie(*candidates[candidate]));
    };
    const int kinds = static_cast<int>(candidates.size());
    // With a limit of 10, three kinds and a minimum of 2, 4 are missing; the kinds get 2, 1 and 1
    // more, which makes 4, 3 and 3. When the minimums alone exceed the limit, nothing is added and
    // the pool is larger than the limit.
    const int missing = std::max(_currentStage.limit - kinds * _minPerType, 0);
    for (int i = 0; i < kinds; ++i) add(i, _minPerType);
    for (int i = 0; i < kinds; ++i) add(i, missing / kinds + (i < missing % kinds ? 1 : 0));
    return batch;
}

void InfinityZombieSpawner::ActivateAsync() {
    SpawnStarted = true;
    InfinitySpawnAsync(_source.Token()).Forget();
}

Task<> InfinityZombieSpawner::InfinitySpawnAsync(CancelToken token) {
    const std::function<bool()> hasRoom = [this] { return CurrentSpawnCount < _currentStage.limit; };
    try {
        while (true) {
            while (hasRoom()) co_await Delay(static_cast<float>(TakeTurn()), token);
            co_await WaitUntil(hasRoom, token);
        }
    } catch (const Cancelled&) {
        Log::Info("[InfinitySpawnAsync]: — Отмена операции (токен)");
    } catch (const std::exception& failure) {
        Log::Error("[InfinitySpawnAsync]: — Ошибка: {}", failure.what());
    }
}

int InfinityZombieSpawner::TakeTurn() {
    const Zombie zombie = _zombiePool->Get();
    // A chance of 30 passes on a roll of 30 and fails on 31. A failed turn costs half the time,
    // without the fraction: 5 seconds become 2.
    if (_honestSpawn && ChanceOf(*zombie) < static_cast<float>(Random::Range(0, 101))) {
        _zombiePool->Return(zombie);
        return _currentStage.spawn_time / 2;
    }
    zombie->GetObject().SetActive(true);
    InitializeZombie(*zombie);
    return _currentStage.spawn_time;
}

} // namespace game
