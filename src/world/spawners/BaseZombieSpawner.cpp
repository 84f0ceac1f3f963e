/*
 * Carries what the spawners share, from the balance table to the return of the dead. Enabling
 * reads the table, picks the row of the stored stage and lets the subclass build its pool. The
 * subclass takes zombies from that pool and passes each to InitializeZombie, which places and
 * counts it. A death starts Despawn, which waits, restores the stats and puts the zombie back.
 */
#include "world/spawners/BaseZombieSpawner.h"

#include "core/SaveKeys.h"
#include "engine/base/Random.h"
#include "engine/physics/Collider.h"
#include "engine/scene/Resources.h"
#include "engine/storage/Store.h"
#include "world/zombies/EnemyPresenter.h"

namespace game {

namespace {
constexpr int MOST_DRAWS = 30;
}

BaseZombieSpawner::BaseZombieSpawner(SpawnerSettings settings)
    : _zombieTemplates(std::move(settings.zombieTemplates)),
      _jsonFile(settings.jsonFile),
      _parentObject(settings.parentObject),
      _randomSpawnPosition(settings.randomSpawnPosition),
      _accurateRandomSpawn(settings.accurateRandomSpawn),
      _areaCollider(settings.areaCollider) {}

void BaseZombieSpawner::OnEnable() {
    // Cleared first, so that an exception from Initialize leaves it false and
    // EnemySpawnerCollisionZone does not start a spawner that has no row.
    HasInitialized = false;
    Initialize();
    HasInitialized = true;
}

void BaseZombieSpawner::OnDisable() {
    _source.Cancel();
    SpawnStarted = false;
}

void BaseZombieSpawner::Initialize() {
    const StageBalanceData data = LoadJsonData();
    // OnDisable cancels the source, and its tokens would stop the new waits too, so a spawner that
    // is enabled again needs a fresh one.
    if (_source.IsCancelled()) _source = CancelSource();
    InitializeStageBalances(data);

    // A stage that was never stored counts as 1.
    const int stage = Store::GetInt(SaveKeys::STAGE, 1);
    const auto row = _stageBalances.find(stage);
    if (row == _stageBalances.end()) _jsonFile["stage_balance"].Fail(fmt::format("has no row for floor {}", stage));
    _currentStage = row->second;
}

StageBalanceData BaseZombieSpawner::LoadJsonData() const {
    if (!_jsonFile) throw DataError(GetObject().Name + ": no JSON file is assigned");
    const Data rows = _jsonFile["stage_balance"];
    if (!rows.IsArray()) throw DataError("Данные баланса стадий не найдены! Проверьте JSON файл на наличие ошибок");

    StageBalanceData data;
    for (const Data& row : rows.Items()) data.stage_balance.push_back(StageBalance::Read(row));
    return data;
}

void BaseZombieSpawner::InitializeStageBalances(const StageBalanceData& data) {
    _stageBalances.clear();
    // Of two rows with the same stage the later one wins.
    for (const StageBalance& row : data.stage_balance) _stageBalances[row.stage] = row;
}

void BaseZombieSpawner::MakePool(bool activateOnGet) {
    // Replaces the pool of an earlier enabling. Without activateOnGet a zombie comes out still
    // switched off, and the caller decides whether it appears.
    _zombiePool.emplace([this] { return Preload(); },
                        [activateOnGet](const Zombie& zombie) {
                            if (activateOnGet) zombie->GetObject().SetActive(true);
                        },
                        [](const Zombie& zombie) { zombie->GetObject().SetActive(false); },
                        [](const Zombie& zombie) {
                            if (zombie) Destroy(zombie->GetObject());
                        });
}

BaseZombieSpawner::Zombie BaseZombieSpawner::MakeZombie(const EnemyPresenter& original) const {
    return Instantiate(original, {.parent = _parentObject, .active = false});
}

void BaseZombieSpawner::InitializeZombie(EnemyPresenter& zombie) {
    // Subscribed at each placing and unsubscribed in Despawn, so a zombie that comes round again
    // does not answer one death twice.
    zombie.OnDied.Subscribe(*this, &BaseZombieSpawner::Despawn);
    zombie.GetObject().SetPosition(_randomSpawnPosition ? GetRandomSpawnPosition() : GetObject().Position());
    ++CurrentSpawnCount;
}

Vec2 BaseZombieSpawner::GetRandomSpawnPosition() const {
    if (!_areaCollider) {
        Log::Error("Коллайдер для спавна не задан!");
        return {0, 0};
    }
    if (_areaCollider->GetShape() != Shape::Box)
        Log::Info("<color=red>The spawn area is no box:</color> <color=yellow>random points in it may be slow to find, "
                  "or wrong.</color>");

    const Rect area = _areaCollider->Bounds();
    // Without accurate spawning the first point in the bounds is taken. With it, points are drawn
    // until one lies in the shape, at most 30 times; then the center of the bounds serves, which
    // in a bent or hollow shape may lie outside it.
    for (int draw = 0; draw < MOST_DRAWS; ++draw) {
        const Vec2 point{Random::Range(area.Min.x, area.Max.x), Random::Range(area.Min.y, area.Max.y)};
        if (!_accurateRandomSpawn || _areaCollider->OverlapPoint(point)) return point;
    }
    return area.Center();
}

Task<> BaseZombieSpawner::Despawn(Zombie enemy) {
    try {
        // The wait has two possible ends before its time: the spawner is disabled, or the zombie
        // itself is destroyed.
        const CancelSource either = CancelSource::Linked(_source.Token(), enemy->DestroyToken());
        co_await Delay(enemy->Model->Stats.ReviveTime + enemy->Model->Stats.ReviveDelay, either.Token());
        enemy->OnDied.Unsubscribe(*this);
        enemy->Model->RefreshStats(true, false);
        _zombiePool->Return(enemy);
        // The count must fall before OnDespawned, because InstantZombieSpawner compares it with
        // zero there to learn whether the last one is gone.
        --CurrentSpawnCount;
        OnDespawned();
    } catch (const std::exception& failure) {
        Log::Error("Ошибка в Despawn: {0}", failure.what());
    }
}

} // namespace game
