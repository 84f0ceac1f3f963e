#include "playtest/BenchFight.h"

#include "engine/base/Random.h"
#include "engine/base/Time.h"
#include "engine/scene/Resources.h"
#include "engine/ui/Input.h"
#include "player/items/WeaponItem.h"
#include "player/vitals/PlayerStats.h"
#include "player/weapons/WeaponController.h"
#include "world/zombies/EnemyPresenter.h"

namespace playtest {
namespace {

constexpr int PLENTY = 1'000'000;
/// Apart from the fingers that `Playthrough` counts up.
constexpr int FINGER = 1'000'000;
constexpr double LYING_SECONDS = 4;
/// Ahead of the hero, and on the screen.
constexpr float NEAREST_SPAWN = 3, FURTHEST_SPAWN = 10;

} // namespace

void GiveEndlessRifle(Playthrough& game) {
    for (const char* key : {"AssaultRifleBuyed", "AssaultRifleEquiped", "0SavedInventorySlot"})
        game.SetKey(key, "AssaultRifle");
    game.SetKey("AssaultRifleBulletName", "RifleBall");
    game.SetKey("AssaultRifleBulletCount", 25);
    game.SetKey("AssaultRifleItemDurability", PLENTY);
    game.SetKey("RifleBallInventoryEquipedBulletCount", PLENTY);
}

BenchFight::BenchFight(Playthrough& game, int crowd)
    : _crowd(crowd), _kinds(Resources::List("Zombies/")), _hero(Hero()) {
    auto& stats = *_hero->Get<game::PlayerStats>();
    stats.CurrentHealth = stats.MaxHealth = PLENTY;
    game.WalkTo("LevelLift");
    game.Tap("Interact");
    game.Wait(1);
    game.WalkTo(_hero->Position().x + 3);
    _rifle = Scenes::Find<game::WeaponController>()->Weapon;
    _trigger = RequireTouchPoint(FindNamed("Fire"));
}

BenchFight::~BenchFight() {
    if (_firing) Input::Post({FINGER, TouchPhase::Ended, _trigger});
}

void BenchFight::KeepUp() {
    Reinforce();
    const bool fire = !_rifle->IsReloading;
    if (std::exchange(_firing, fire) != fire)
        Input::Post({FINGER, fire ? TouchPhase::Began : TouchPhase::Ended, _trigger});
}

void BenchFight::Reinforce() {
    std::erase_if(_living, [this](const Zombie& zombie) {
        if (zombie->Model->Stats.Died) _dead.push_back({zombie, Time::Now() + LYING_SECONDS});
        return zombie->Model->Stats.Died;
    });
    while (_living.size() < _crowd) {
        const Zombie zombie = _living.emplace_back(NextZombie());
        zombie->GetObject().SetPosition(_hero->Position() + Vec2{Random::Range(NEAREST_SPAWN, FURTHEST_SPAWN), 1});
        zombie->GetObject().SetActive(true);
    }
}

BenchFight::Zombie BenchFight::NextZombie() {
    if (_dead.empty() || _dead.front().LiesUntil > Time::Now())
        return Instantiate(*Resources::Load<game::EnemyPresenter>(_kinds[_made++ % _kinds.size()]), {.active = false});
    const Zombie zombie = _dead.front().Fallen;
    _dead.pop_front();
    zombie->GetObject().SetActive(false);
    return zombie;
}

int BenchFight::Engaged() const {
    return int(std::count_if(_living.begin(), _living.end(), [this](const Zombie& zombie) {
        return zombie->Target == _hero && zombie->TargetInSight();
    }));
}

} // namespace playtest
