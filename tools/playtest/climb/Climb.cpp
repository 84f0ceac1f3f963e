#include "playtest/climb/Climb.h"

#include "core/AdminCmds.h"
#include "core/SaveKeys.h"
#include "player/items/ArmorItem.h"
#include "playtest/Commands.h"
#include "playtest/climb/Diary.h"
#include "playtest/climb/Shopper.h"
#include "scenes/templates/Items.h"

namespace playtest {
namespace {

using namespace climb;

// In seconds.
constexpr float FRAME = 1.0f / 30;
constexpr float SCENE_OPENS = 2.5f;
constexpr float DEATH_PANEL_COMES = 4;
constexpr float LONGEST_CLIMB = 24 * 3600;

/// Each time that a floor has cost this many lives he rides down, twice as far as before, to earn his gear back on an
/// easier floor.
constexpr int DEATHS_TO_RIDE_DOWN = 2;
constexpr int FLOORS_TO_RIDE_DOWN = 3;
constexpr int MOST_DOUBLINGS = 4;
/// He also rides down for as long as he is this much weaker than when he first came by.
constexpr float LEAST_SHARE_OF_STRENGTH = 0.65f;
/// On one floor, for a hero who does not shop.
constexpr int DEATHS_TO_GIVE_UP = 12;
constexpr int MOST_RAIDS_ON_A_FLOOR = 6;
constexpr int MOST_RESTOCKS = 2;

float StrengthOf(const Senses& senses) {
    float best = 0;
    for (const auto& weapon : senses.Weapons())
        if (senses.IsUsable(*weapon)) best = std::max(best, Worth(*weapon));
    return best * Worth(*senses.Inventory->GetEquipedArmor());
}

/// The whole climb, one load of the game scene after another. He never takes the offer to get back up.
class Climber {
public:
    Climber(Playthrough& game, const ClimbOptions& options) : _game(game), _options(options) {}

    /// False when he gave up.
    bool Climb() {
        while (_options.ruinedOn > 0 ? _diary.FloorsBeaten() == 0 : AdminCmds::GetCurrentStage() < _options.to) {
            if (!_options.ShouldArrive() && _diary.DeathsOnThisFloor() >= DEATHS_TO_GIVE_UP) return false;
            if (Time::RealNow() > LONGEST_CLIMB) throw Failure("the hero is getting nowhere");
            PlayScene();
        }
        return true;
    }

    const Diary& GetDiary() const { return _diary; }

private:
    void PlayScene() {
        _game.WaitUntil([] { return !Application::Current().IsGamePaused(); });
        _game.Wait(SCENE_OPENS);
        Senses senses;
        Thumbs thumbs(_game, senses);
        Navigator navigator(senses, thumbs);
        Shopper shopper(senses, thumbs, navigator);
        _diary.Watch(senses);
        try {
            if (!TryFloor(senses, navigator, shopper)) navigator.RideDown();
        } catch (const HeroDied&) {
            thumbs.LetGo();
            TryAgain();
        }
    }

    /// False when he would rather try the floor below.
    bool TryFloor(const Senses& senses, Navigator& navigator, Shopper& shopper) {
        const int floor = AdminCmds::GetCurrentStage();
        const bool mayRideDown = floor > AdminCmds::FIRST_STAGE;
        if (mayRideDown && _floorsToRideDown-- > 0) return false;

        for (int raid = 0; raid < MOST_RAIDS_ON_A_FLOOR; ++raid) {
            const double began = Time::RealNow();
            navigator.TakeBetterGear();
            const int upkeep = _options.shops ? shopper.Shop() : shopper.OnlyRepair();
            _diary.NoteShopping(upkeep, Time::RealNow() - began);
            _diary.NoteGear(senses);

            const float strength = StrengthOf(senses);
            if (mayRideDown && strength < _strengthOnFloor[floor - 1] * LEAST_SHARE_OF_STRENGTH) return false;
            if (!navigator.Raid(_options.shops && raid < MOST_RESTOCKS)) continue;
            if (_strengthOnFloor[floor] == 0) _strengthOnFloor[floor] = strength;
            _diary.NoteFloorBeaten(floor);
            return true;
        }
        if (!mayRideDown) throw Failure("a dead end: the hero cannot arm himself");
        return false;
    }

    void TryAgain() {
        _diary.NoteDeath();
        const int deaths = _diary.DeathsOnThisFloor();
        if (deaths % DEATHS_TO_RIDE_DOWN == 0)
            _floorsToRideDown = FLOORS_TO_RIDE_DOWN << std::min(deaths / DEATHS_TO_RIDE_DOWN - 1, MOST_DOUBLINGS);
        _game.Wait(DEATH_PANEL_COMES);
        const Ref<Object> retry = FindNamed("Retry");
        _game.Tap(*retry);
        if (!_game.WaitUntil([&] { return !retry; })) throw Failure("the floor does not start again");
    }

    Playthrough& _game;
    const ClimbOptions _options;
    Diary _diary;
    int _floorsToRideDown = 0;
    /// What he had when he first beat each.
    std::map<int, float> _strengthOnFloor;
};

void Ruin(Playthrough& game, int floor) {
    game.SetKey(SaveKeys::STAGE, floor);
    game.SetKey(SaveKeys::FIRST_OPEN_LIFT_KEY, 1);
    for (const auto& weapon : items::Weapons()) game.SetKey(weapon.Name + SaveKeys::ITEM_DURABILITY, 0);
}

} // namespace

void Climb(Playthrough& game, const ClimbOptions& options, Record& report) {
    game.Settings.frameSeconds = FRAME;
    game.Settings.inMemory = true;
    game.Start();
    if (options.ruinedOn > 0) Ruin(game, options.ruinedOn);
    game.Tap("Play");
    if (!game.WaitUntil([] { return Scenes::ActiveName() == "Game"; })) throw Failure("the game does not start");

    Climber climber(game, options);
    bool arrived = false;
    try {
        arrived = climber.Climb();
    } catch (const std::exception& failure) {
        climber.GetDiary().Sum(report);
        if (!options.picture.empty()) game.Shot(options.picture);
        throw Failure("on floor {}: {}", AdminCmds::GetCurrentStage(), failure.what());
    }
    climber.GetDiary().Sum(report);
    if (arrived && !options.ShouldArrive()) throw Failure("the hero reached floor {} without shopping", options.to);
}

} // namespace playtest
