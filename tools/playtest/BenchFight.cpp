/*
 * Keeps a fight of steady size going: the constructor brings the hero to the corridor, then
 * `KeepUp` refills the crowd and works the trigger. A zombie moves from `_living` to `_dead` when
 * its model has died, and the oldest corpse returns once it has lain long enough. `Seconds` counts
 * time within reach in the first list and time lying in the second.
 */
#include "playtest/BenchFight.h"

#include "engine/base/Random.h"
#include "engine/base/Time.h"
#include "engine/scene/Resources.h"
#include "engine/ui/Input.h"
#include "player/items/WeaponItem.h"
#include "player/vitals/PlayerStats.h"
#include "player/weapons/WeaponController.h"
#include "world/portals/Door.h"
#include "world/zombies/EnemyPresenter.h"

namespace playtest {
namespace {

constexpr int PLENTY = 1'000'000;
/// Apart from the fingers that `Playthrough` counts up.
constexpr int FINGER = 1'000'000;
constexpr float LYING_SECONDS = 4, STRIKING_SECONDS = 2;
/// Ahead of the hero, and on the screen.
constexpr float NEAREST_SPAWN = 6, FURTHEST_SPAWN = 12;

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
    for (const auto& door : Scenes::FindAll<game::Door>()) door->GetObject().SetActive(false);
    _rifle = Scenes::Find<game::WeaponController>()->Weapon;
    _trigger = RequireTouchPoint(FindNamed("Fire"));
}

BenchFight::~BenchFight() {
    if (_firing) Input::Post({FINGER, TouchPhase::Ended, _trigger});
}

void BenchFight::KeepUp() {
    Reinforce();
    // A reload lifts the finger and its end puts it down again. The exchange lets an event through
    // only when the state changes, so a finger that stays down is not begun twice.
    const bool fire = !_rifle->IsReloading;
    if (std::exchange(_firing, fire) != fire)
        Input::Post({FINGER, fire ? TouchPhase::Began : TouchPhase::Ended, _trigger});
}

void BenchFight::Reinforce() {
    // Corpses age before this frame's dead join them, so those start at zero. They join at the
    // end, which keeps the one that has lain longest at the front, where `NextZombie` looks.
    for (Fighter& corpse : _dead) corpse.Seconds += Time::Delta();
    std::erase_if(_living, [this](const Fighter& fighter) {
        if (fighter.Who->Model->Stats.Died) _dead.push_back({fighter.Who});
        return fighter.Who->Model->Stats.Died;
    });
    for (Fighter& fighter : _living) {
        if (fighter.Who->TargetInAttackSight()) fighter.Seconds += Time::Delta();
        // Time out of reach does not reset the count: 1.5 seconds of contact and later another 0.5
        // send the zombie back.
        if (fighter.Seconds < STRIKING_SECONDS) continue;
        fighter.Seconds = 0;
        SendToTheBack(fighter.Who);
    }
    while (_living.size() < _crowd) {
        const Zombie zombie = NextZombie();
        SendToTheBack(zombie);
        zombie->GetObject().SetActive(true);
        _living.push_back({zombie});
    }
}

BenchFight::Zombie BenchFight::NextZombie() {
    // New zombies take the kinds in turn: with three kinds, `_made` from 0 to 3 picks 0, 1, 2 and
    // 0.
    if (_dead.empty() || _dead.front().Seconds < LYING_SECONDS)
        return Instantiate(*Resources::Load<game::EnemyPresenter>(_kinds[_made++ % _kinds.size()]), {.active = false});
    const Zombie zombie = _dead.front().Who;
    _dead.pop_front();
    zombie->GetObject().SetActive(false);
    return zombie;
}

void BenchFight::SendToTheBack(const Zombie& zombie) const {
    zombie->GetObject().SetPosition(_hero->Position() + Vec2{Random::Range(NEAREST_SPAWN, FURTHEST_SPAWN), 1});
}

int BenchFight::Engaged() const {
    return int(std::count_if(_living.begin(), _living.end(), [this](const Fighter& fighter) {
        return fighter.Who->Target == _hero && fighter.Who->TargetInSight();
    }));
}

} // namespace playtest
