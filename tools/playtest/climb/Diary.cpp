/*
 * Adds up the figures of a climb from scene events, from what the climber notes and from the
 * game's kill count. Watch subscribes anew in each loaded scene, and its listeners add to the
 * current account until NoteFloorBeaten prints it and starts a fresh one. Sum reads the totals
 * without changing them, so it also works for a climb that broke off.
 */
#include "playtest/climb/Diary.h"

#include "core/AdminCmds.h"
#include "engine/scene/Scenes.h"
#include "player/items/ArmorItem.h"
#include "player/vitals/PlayerModel.h"
#include "player/vitals/PlayerPresenter.h"
#include "scenes/templates/Items.h"

#include <fmt/format.h>

namespace playtest::climb {
namespace {

constexpr const char* LINE = "{:>5} {:>7} {:>5} {:>5} {:>6} {:>6} {:>7} {:>7} {:>7}  {}\n";

std::string WithLevel(const Ref<BaseItem>& item) {
    if (!item) return "-";
    return fmt::format("{}:{}", item->Name == ArmorItem::DEFAULT_ARMOR_NAME ? "Jersey" : item->Name, item->ItemLevel());
}

} // namespace

Diary::Diary() {
    _floor.Began = Time::RealNow();
    // Starts with all listed weapons and armors; NoteGear strikes out what he carries.
    for (const auto& family : {items::Weapons(), items::Armors()})
        for (const auto& listing : family) _neverUsed.insert(listing.Name);
    fmt::print(LINE, "floor", "seconds", "shop", "kills", "damage", "deaths", "earned", "upkeep", "coins",
               "melee gun armor");
}

void Diary::Watch(const Senses& senses) {
    _highest = std::max(_highest, AdminCmds::GetCurrentStage());
    _coins = senses.Coins();
    // A rise from 100 to 130 earns 30. Spending down to 90 earns nothing but moves the mark, so
    // the next rise counts from 90. The listener keeps a pointer to this diary, which therefore
    // must not move or go away while the scene can still call it.
    senses.Inventory->Model->OnCoinsChanged.Subscribe(
        [this](int coins) { _floor.Earned += std::max(0, coins - std::exchange(_coins, coins)); });

    // Each scene gets its own mark, so health restored by a reload is not compared with the old
    // scene's. Healing adds no damage.
    const auto before = std::make_shared<float>(senses.Health());
    senses.Player->Model->OnHealthChanged.Subscribe(
        [this, before](float health) { _floor.Damage += std::max(0.0f, std::exchange(*before, health) - health); });
    // A kind counts as met when one dies, and emplace keeps the first floor noted for it.
    for (const auto& zombie : Scenes::FindAll<EnemyPresenter>(true))
        zombie->OnDied.Subscribe([this](EnemyPresenter& dead) { _firstMet.emplace(dead.Model->Stats.Name, _highest); });
}

void Diary::NoteGear(const Senses& senses) {
    Ref<BaseItem> melee, gun;
    for (const auto& weapon : senses.Weapons()) (weapon->IsRanged() ? gun : melee) = weapon;
    const Ref<BaseItem> armor = senses.Inventory->GetEquipedArmor();
    _gear = fmt::format("{} {} {}", WithLevel(melee), WithLevel(gun), WithLevel(armor));
    if (gun && _firstGunFloor == 0) _firstGunFloor = _highest;
    for (const auto& item : {melee, gun, armor})
        if (item) _neverUsed.erase(item->Name);
}

void Diary::NoteShopping(int upkeep, double seconds) {
    _floor.Upkeep += upkeep;
    _floor.ShopSeconds += seconds;
}

void Diary::NoteDeath() {
    ++_floor.Deaths;
    _deaths.push_back(_highest);
}

void Diary::NoteFloorBeaten(int floor) {
    ++_floorsBeaten;
    // A replayed lower floor counts as beaten, but its figures stay in the open account.
    if (floor < _highest) return;
    fmt::print(LINE, floor, std::lround(Time::RealNow() - _floor.Began), std::lround(_floor.ShopSeconds),
               AdminCmds::KillCount() - _floor.KillsBefore, std::lround(_floor.Damage), _floor.Deaths, _floor.Earned,
               _floor.Upkeep, _coins, _gear);
    std::fflush(stdout);
    _highest = floor + 1;
    _floor = {.Began = Time::RealNow(), .KillsBefore = AdminCmds::KillCount()};
}

void Diary::Sum(Record& report) const {
    const double minutes = Time::RealNow() / 60;
    const auto isLate = [](int floor) { return floor > AdminCmds::LAST_STAGE / 2; };
    int lastKindFloor = 0;
    for (const auto& met : _firstMet) lastKindFloor = std::max(lastKindFloor, met.second);
    // Beating the last floor leaves _highest one above it, hence the cap.
    report.Set("floor", std::min(_highest, AdminCmds::LAST_STAGE))
        .Set("deaths", int(_deaths.size()))
        .Set("deaths_above_50", int(std::count_if(_deaths.begin(), _deaths.end(), isLate)))
        .Set("game_minutes", int(std::lround(minutes)))
        .Set("floors_played", _floorsBeaten)
        .Set("seconds_a_floor", int(std::lround(Time::RealNow() / std::max(1, _floorsBeaten))))
        .Set("first_gun_floor", _firstGunFloor)
        .Set("kinds_met", int(_firstMet.size()))
        .Set("last_kind_floor", lastKindFloor)
        .Set("never_used", fmt::format("{}", fmt::join(_neverUsed, " ")));
}

} // namespace playtest::climb
