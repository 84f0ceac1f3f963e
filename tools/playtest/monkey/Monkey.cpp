#include "playtest/monkey/Monkey.h"

#include "core/AdminCmds.h"
#include "engine/scene/Resources.h"
#include "inventory/InventoryPresenter.h"
#include "inventory/shop/ShopPresenter.h"
#include "player/movement/PlayerAnimationView.h"
#include "player/vitals/PlayerModel.h"
#include "playtest/Script.h"
#include "playtest/monkey/Saves.h"
#include "playtest/monkey/Situation.h"
#include "world/floors/Corridor.h"
#include "world/loot/LootContainer.h"
#include "world/loot/LootableItem.h"
#include "world/portals/CorridorPortal.h"
#include "world/portals/LiftPortal.h"

namespace playtest {

using namespace game;

namespace {

// A beat is a tenth of a second on average.
constexpr int BEATS_BETWEEN_INTERRUPTIONS = 70;
constexpr float AT_GOAL = 0.9f;
constexpr float FIGHTING_DISTANCE = 5;
/// What is dropped keeps this far from a room's ends.
constexpr float CLEAR_OF_WALLS = 3;

bool IsShopRoom(const Ref<Room>& room) {
    return room && room->GetObject().Name == "ShopRoom";
}

template <class T>
void Collect(Object& room, std::vector<Ref<Object>>& goals) {
    for (const auto& found : room.GetAllInChildren<T>()) goals.emplace_back(found->GetObject());
}

/// The end lift, or else the way to the next corridor; false in a side room.
Ref<Object> WayOn(const Room& room) {
    const auto corridor = room.GetObject().GetInParent<Corridor>();
    Ref<Object> way;
    if (const auto end = corridor->EndCorridorPortal) way = end->GetObject();
    for (const auto& lift : Scenes::FindAll<LiftPortal>())
        if (!lift->IsMainLift && room.Bounds().Contains(lift->GetObject().Position())) way = lift->GetObject();
    return way && room.Bounds().Contains(way->Position()) ? way : nullptr;
}

} // namespace

Monkey::Monkey(Playthrough& game, std::uint64_t seed, std::ostream& script, Tally& tally)
    : _game(game), _dice(seed), _script(script), _tally(tally) {
    if (game.IsRunning() && IsInPlay()) _hero = Hero();
}

void Monkey::Play(const std::string& line) {
    _script << line << std::endl;
    const std::size_t others = _game.AfterEachFrame.size();
    _game.AfterEachFrame.emplace_back([this] { Count(); });
    const Finally stopCounting([&] { _game.AfterEachFrame.erase(_game.AfterEachFrame.begin() + long(others)); });
    PlayLine(_game, line);
}

void Monkey::Count() {
    _secondsPlayed += Time::RealDelta();
    ++_tally["frames"];
    if (!std::exchange(_sawAd, AdIsShowing()) && _sawAd) ++_tally["ads"];
    if (!IsInPlay()) return;
    if (!_hero) {
        _hero = Service<PlayerModel>().Stats->GetObject();
        _wasDead = false;
        _moodEnds = 0;
        ++_tally["scenes"];
    }
    if (std::exchange(_wasDead, HeroIsDead()) != HeroIsDead()) ++_tally[_wasDead ? "deaths" : "revivals"];
    _tally["shop_frames"] += Service<ShopPresenter>().View->ShopPanelIsActive();
    _tally["inventory_frames"] += Service<InventoryPresenter>().View->IsOpen();
}

void Monkey::Begin() {
    _frameSeconds = 1.0f / _dice.AnyOf({30.0f, 30.0f, 60.0f, 60.0f, 60.0f, 120.0f});
    _isRaider = _dice.OneIn(2);
    // The last two are phones held sideways, 667 by 375 and 640 by 360 CSS pixels.
    Do("screen {}", _dice.AnyOf({"1600 720", "1280 720", "1024 768", "1334 750 2", "1280 720 2"}));
    Restart();
    for (const auto& [key, value] : RandomSave(_dice, _isRaider && !_dice.OneIn(4))) {
        if (const auto* text = std::get_if<std::string>(&value))
            Do("set \"{}\" \"{}\"", key, *text);
        else
            Do("set \"{}\" {}", key, std::get<int>(value));
    }
}

void Monkey::Watch() {
    _watching = true;
    Do("watch");
}

void Monkey::PlayFor(float seconds) {
    for (const double end = _secondsPlayed + seconds; _secondsPlayed < end;) Beat();
    LiftAll();
    if (_watching) Do("expect unstuck");
}

void Monkey::Beat() {
    if (_dice.OneIn(BEATS_BETWEEN_INTERRUPTIONS)) Interrupt();
    if (_secondsPlayed >= _moodEnds) ChangeMood();
    // What lies under the opening's curtain is where a player who knows the screen taps.
    _controls = IsOpening() ? ShownControls() : ReachableControls();
    Act();

    const int stage = AdminCmds::GetCurrentStage(), kills = AdminCmds::KillCount();
    const bool wasInPlay = IsInPlay();
    const int frames = std::max(1, int(float(_dice.Between(0, 200)) / 1000 / _frameSeconds));
    if (_dice.OneIn(25))
        Do("frames {} {}", _dice.Between(1, 4), _dice.AnyOf({0.0f, 0.001f, 0.1f, 0.1f, 3.0f}));
    else
        Do("frames {} {}", frames, _frameSeconds);
    _tally["floor_changes"] += stage != AdminCmds::GetCurrentStage();
    _tally["kills"] += wasInPlay && kills != AdminCmds::KillCount();
    MoveFingers();
}

void Monkey::ChangeMood() {
    using enum Mood;
    const bool atHome = _hero && IsShopRoom(Room::At(_hero->Position()));
    if (_isRaider && !_dice.OneIn(4))
        _mood = Raiding;
    else if (atHome)
        _mood = _dice.AnyOf({Shopping, Shopping, Raiding, Raiding, Rummaging, Loitering, Loitering, Mashing});
    else
        _mood = _dice.AnyOf({Raiding, Raiding, Raiding, Rummaging, Loitering, Mashing, Mashing, Idling});
    const bool absorbing = _mood == Shopping || _mood == Raiding;
    _moodEnds = _secondsPlayed + (absorbing ? _dice.Between(10, 30) : _dice.Between(2, 8));
    _goal = nullptr;
}

void Monkey::Act() {
    if (AdIsShowing() && !_dice.OneIn(60)) return;
    if (_dice.OneIn(30)) Touch(AnyPoint(), _dice.Between(1, 10));
    if (!IsInPlay()) return TouchAnyControl();
    // Seldom enough for half the revive offers to run out.
    if (HeroIsDead()) return _dice.OneIn(IsShown("ReviveOffer") ? 40 : 5) ? TouchAnyControl() : void();

    const bool inShop = Service<ShopPresenter>().View->ShopPanelIsActive();
    if (inShop || Service<InventoryPresenter>().View->IsOpen()) {
        const bool wantsOut = _mood == Mood::Raiding || _mood == Mood::Loitering;
        if (wantsOut && !_dice.OneIn(5)) return Touch(_dice.OneIn(4) ? "Place0" : "Close");
        if (_dice.OneIn(12)) return Swipe();
        for (int fingers = _dice.AnyOf({0, 1, 1, 1, 2, 3}); fingers > 0; --fingers) TouchAnyControl();
        return;
    }
    if (_dice.OneIn(25)) TouchAnyControl();
    switch (_mood) {
    case Mood::Shopping:
        if (Approach()) Touch(_dice.AnyOf({"Interact", "OpenShop"}));
        break;
    case Mood::Loitering:
        if (Approach()) Touch(_dice.AnyOf({"Interact", "Interact", "CoinOffer", "RestOffer"}), _dice.Between(1, 4));
        break;
    case Mood::Raiding: Raid(); break;
    case Mood::Rummaging: Touch("Backpack"); break;
    case Mood::Mashing:
        for (int fingers = _dice.Between(1, 3); fingers > 0; --fingers) TouchAnyControl();
        break;
    case Mood::Idling: break;
    }
}

void Monkey::Interrupt() {
    switch (_dice.Between(0, 11)) {
    case 0:
        _fingers.clear();
        ++_tally["pauses"];
        return Do("away {}", _dice.AnyOf({0, 1, 45, 3000, -90}));
    case 1: return Do("ads {}", _dice.AnyOf({"ready", "ready", "ready", "none", "fail", "unloadable"}));
    case 2: return _dice.OneIn(4) ? Restart() : void();
    case 3:
    case 4:
    case 5:
    case 6: return DropSomething();
    default: break;
    }
    if (!_watching || _dice.OneIn(2)) return;
    LiftAll();
    ++_tally["rests"];
    Do("expect unstuck");
    if (IsInPlay() && _dice.OneIn(4)) CompareRestart();
}

void Monkey::Restart() {
    _fingers.clear();
    ++_tally["restarts"];
    Do("close");
    Do("away {}", _dice.AnyOf({0, 3, 600}));
    Do("seed {}", _dice.Between(1, 1'000'000));
    Do("start");
}

// Fingers on the controls in the scene's first frames, as the loadout comes back, may change nothing that it brings.
void Monkey::CompareRestart() {
    constexpr int MOST_BEATS = 100;
    ++_tally["compared_restarts"];
    Do("mark");
    Do("seed {}", _dice.Between(1, 1'000'000));
    _fingers.clear();
    Do("start game 0");
    for (int beat = 0; beat < MOST_BEATS && IsOpening(); ++beat) {
        _controls = ShownControls();
        for (int fingers = _dice.AnyOf({0, 1, 1, 2, 3}); fingers > 0; --fingers) TouchAnyControl();
        Do("frames {} {}", _dice.Between(1, 3), _frameSeconds);
        MoveFingers();
    }
    LiftAll();
    Do("expect loadout as marked");
}

// Gear and the late zombies would otherwise be met too seldom.
void Monkey::DropSomething() {
    if (!IsInPlay() || AdIsShowing()) return;
    const auto room = Room::At(_hero->Position());
    if (!room) return;
    const char* folder = !IsShopRoom(room) && _dice.OneIn(3) ? "Zombies/" : "LootableItems/";
    auto paths = Resources::List();
    std::erase_if(paths, [&](const std::string& path) { return !path.starts_with(folder); });
    const Rect floor = room->Bounds().Grown({-CLEAR_OF_WALLS, 0});
    const float x = _hero->Position().x;
    const float way = std::clamp(x + float(_dice.Between(-3, 3)), floor.Min.x, floor.Max.x) - x;
    Do("spawn \"{}\" {:.2f}", _dice.AnyOf(paths), way);
}

void Monkey::ChooseGoal() {
    const auto room = Room::At(_hero->Position());
    if (!room) return;
    if (_mood == Mood::Shopping && IsShopRoom(room)) _goal = FindInWorld("Counter");
    if (_mood == Mood::Raiding && !_dice.OneIn(5)) _goal = WayOn(*room);
    if (_goal) return;

    std::vector<Ref<Object>> goals;
    Collect<Portal>(room->GetObject(), goals);
    Collect<LootContainer>(room->GetObject(), goals);
    for (const auto& pickup : Scenes::FindAll<LootableItem>())
        if (room->Bounds().Contains(pickup->GetObject().Position())) goals.emplace_back(pickup->GetObject());
    if (IsShopRoom(room))
        for (const char* name : {"CoinStand", "RestSpot", "MainLift"}) goals.emplace_back(FindInWorld(name));
    if (!goals.empty()) _goal = _dice.AnyOf(goals);
}

bool Monkey::Approach() {
    constexpr float WIDEST_ROOM = 80, STOREY = 15;
    const auto way = [this] { return _goal->Position() - _hero->Position(); };
    if (_goal && (std::abs(way().x) > WIDEST_ROOM || std::abs(way().y) > STOREY)) _goal = nullptr;
    if (!_goal) ChooseGoal();
    if (!_goal) return false;
    if (std::abs(way().x) > AT_GOAL) {
        Touch(way().x > 0 ? "WalkRight" : "WalkLeft", std::abs(way().x) > 3 ? 3 : 1);
        return false;
    }
    if (_dice.OneIn(8)) _goal = nullptr;
    return true;
}

void Monkey::Raid() {
    if (const float way = WayToNearestZombie(); std::abs(way) < FIGHTING_DISTANCE && !_dice.OneIn(5)) return Fight(way);
    // On the way there may be a door to open.
    if (Approach() || _dice.OneIn(10)) Touch("Interact", _dice.AnyOf({1, 1, 1, 25}));
}

void Monkey::Fight(float way) {
    const bool facesIt = Service<PlayerAnimationView>().Direction.x * way > 0;
    if (!facesIt || _dice.OneIn(6)) Touch(way > 0 ? "WalkRight" : "WalkLeft");
    if (facesIt && _dice.OneIn(2)) Touch("Fire", _dice.AnyOf({1, 1, 1, 1, 4, 10}));
    if (_dice.OneIn(15))
        Touch(_dice.AnyOf({"Reload", "QuickWeapon1", "QuickWeapon2", "QuickGrenade", "QuickItem1", "QuickItem2"}));
}

} // namespace playtest
