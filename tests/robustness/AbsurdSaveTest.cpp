/*
 * Overwrites parts of an ordinary save with huge, negative, mistyped or malformed values and then
 * plays, to see that the game keeps running. SetUp first writes the ordinary save; a test then
 * replaces keys through SetKey or moves the clock through Away, and hands over to
 * ExpectTheGameGoesOn, which fights, spawns loot, lets a monkey play and starts the game once
 * more. That order matters, since SetUp's script would write its own values back over bad ones set
 * earlier. The key lists come largely from the item tables, so an item added there is covered here
 * too.
 */
#include "core/TimerRecord.h"
#include "engine/scene/Resources.h"
#include "player/buffs/ModifierFields.h"
#include "player/buffs/PlayerBuffController.h"
#include "playtest/monkey/Monkey.h"
#include "playtest/monkey/Situation.h"
#include "scenes/templates/Items.h"
#include "support/GameTest.h"

#include <climits>
#include <sstream>

// Whatever a save holds, the game may complain, but has to go on. These tests fail by a crash, a hang or a sanitizer's
// report.

namespace game {
namespace {

using Keys = std::vector<std::string>;

constexpr double MINUTES_IN_A_YEAR = 365 * 24 * 60;
constexpr const char* UPGRADE_TIMER = "AmmoUpgradeTimerGuardPistolPistolHollow";

// Joins each item's name and each suffix with nothing between them, as in GuardPistolItemLevel.
// Two items and three suffixes give six keys.
Keys KeysOf(std::initializer_list<std::vector<ItemListing>> families, const Keys& suffixes) {
    Keys keys;
    for (const auto& family : families)
        for (const auto& item : family)
            for (const auto& suffix : suffixes) keys.push_back(item.Name + suffix);
    return keys;
}

Keys Stage() {
    return {"Stage"};
}

Keys Counters() {
    return {"Coins", "PieceCount", "KillCount", "PlayerHealth", "FstOpenLift", "1SavedMultiplier"};
}

Keys Gear() {
    return KeysOf({items::Weapons(), items::Armors()}, {"ItemLevel", "ItemDurability"});
}

Keys Clips() {
    return KeysOf({items::Weapons()}, {"StirkesForLevel", "BulletCount"});
}

Keys Goods() {
    return KeysOf(
        {items::Ammunition(), items::Grenades(), items::Consumables()},
        {"RemainingItemInInventory", "InventoryEquipedBulletCount", "RemainingItemInVending", "Buyed", "Equiped"});
}

Keys Texts() {
    // For weapons and armors these flags hold text, as the x in SetUp does; the stacks in Goods
    // use two of the same suffixes for numbers.
    Keys keys = KeysOf({items::Weapons(), items::Armors()}, {"Buyed", "Equiped", "Crafted", "BulletName"});
    keys.insert(keys.end(), {"0SavedInventorySlot", "3SavedInventorySlot", "4SavedInventorySlot", "SaveUpgradeItem_0",
                             "UpgradeComplete", "BUFF_ID_LIST", "ShopUpdateTimer", UPGRADE_TIMER,
                             "AmmoTypeSlotGuardPistol2", "AmmoTypeSlotUpgradeGuardPistol1"});
    return keys;
}

class AbsurdSaveTest : public GameTest {
protected:
    void SetUp() override {
        // An unexpected error line would fail the test, and bad values may well cause some.
        GameLog.AllowErrors();
        Start();
        Play(R"(set Coins 900000
                set PieceCount 300
                set ExoArmorBuyed x
                set ExoArmorEquiped x
                set GuardPistolBuyed x
                set GuardPistolEquiped x
                set 0SavedInventorySlot GuardPistol
                set GuardPistolBulletName PistolBall
                set GuardPistolBulletCount 5
                set PistolBallInventoryEquipedBulletCount 50
                set MacheteBuyed x
                set MacheteEquiped x
                set 1SavedInventorySlot Machete)");
    }

    /// Fights, picks up one of everything, and leaves the rest to the monkey.
    void ExpectTheGameGoesOn() {
        Settings.frameSeconds = 1.0f / 30;
        StartInGame(1);
        SpawnBesideHero("Zombies/casual", 3);
        // A bad save can leave a control hidden or covered, so one that cannot be touched is
        // passed over. IsShown has to be asked first, before FindNamed looks the control up. At 30
        // frames a second each hold lasts about twelve frames.
        for (const char* control : {"Fire", "Reload", "QuickItem1", "QuickGrenade", "WalkLeft", "QuickWeapon1", "Fire",
                                    "Fire", "Fire", "Fire"})
            if (IsShown(control) && playtest::TouchPointOf(FindNamed(control))) Hold(control, 0.4f);
        for (const std::string& path : Resources::List())
            if (path.starts_with("LootableItems/")) SpawnBesideHero(path, 0);

        // The monkey needs somewhere to write its moves and its tally; neither is read here.
        std::ostringstream script;
        playtest::Monkey::Tally tally;
        playtest::Monkey(*this, Settings.seed, script, tally).PlayFor(12);
        // By now the game may have saved results worked out from the bad values, and this second
        // start has to cope with those as well.
        StartInGame(1);
        EXPECT_TRUE(playtest::IsInPlay());
    }
};

struct Absurdity {
    const char* Name;
    // Functions and not finished lists, so that the item tables are read while a test runs and not
    // while the static array below is being set up.
    std::vector<Keys (*)()> Under;
    StoreValue Value;
};

// Apart, where one would keep the game from ever reading another.
const Absurdity ABSURDITIES[] = {
    {"HugeStage", {Stage}, INT_MAX},
    {"NegativeStage", {Stage}, INT_MIN},
    {"HugeCounts", {Counters, Goods, Clips}, INT_MAX},
    {"NegativeCounters", {Counters, Gear}, INT_MIN},
    {"NegativeGoods", {Goods, Clips}, INT_MIN},
    {"HugeGear", {Gear}, INT_MAX},
    {"NumbersForTexts", {Texts}, -1},
    {"NotANumber", {Stage, Counters, Gear, Clips, Goods, Texts}, NAN},
    {"BrokenTexts", {Stage, Gear, Clips, Texts}, "{\"Name\": [,|,\xff<color="},
    {"OneNameEverywhere", {Texts}, "GuardPistol"},
};

class AbsurdValueTest : public AbsurdSaveTest, public testing::WithParamInterface<Absurdity> {};

// Keys outside the chosen lists keep what SetUp gave them: HugeStage, for one, changes nothing but
// Stage.
TEST_P(AbsurdValueTest, IsSurvived) {
    for (const auto& keys : GetParam().Under)
        for (const std::string& key : keys()) SetKey(key, GetParam().Value);
    ExpectTheGameGoesOn();
}

// GoogleTest finds this by its argument's namespace and prints the case's name in place of the
// struct's raw bytes.
void PrintTo(const Absurdity& absurdity, std::ostream* out) {
    *out << absurdity.Name;
}

INSTANTIATE_TEST_SUITE_P(Saves, AbsurdValueTest, testing::ValuesIn(ABSURDITIES));

class AbsurdRecordTest : public AbsurdSaveTest, public testing::WithParamInterface<float> {};

TEST_P(AbsurdRecordTest, InATimerIsSurvived) {
    // A parameter of 3e38 goes with the largest 64-bit integer, while 0 and -3e38 go with 0. As
    // 3e38 is just under the largest float, the record holds finite numbers, but doubling one
    // gives infinity.
    const TimerRecord record{GetParam() > 0 ? INT64_MAX : 0, GetParam(), GetParam()};
    for (const char* key : {"ShopUpdateTimer", UPGRADE_TIMER}) SetKey(key, record.Text(key));
    ExpectTheGameGoesOn();
}

TEST_P(AbsurdRecordTest, InABuffIsSurvived) {
    std::string ids = "broken";
    // Arrays opened 5000 deep and not closed, which tries the parser's depth as well as its
    // handling of errors. This id comes first in the list, so the three proper buffs have to be
    // reached past it.
    SetKey(PlayerBuffController::RecordKey("broken"), std::string(5000, '['));
    for (const OperationType operation : {OperationType::Add, OperationType::Multiply, OperationType::PeriodicAdd}) {
        const std::string id = std::to_string(int(operation));
        Buff buff{.Sprite = items::Consumables().front().Picture, .Name = id, .UniqueId = id};
        // For 0 and -3e38 the buff gets 8 as its time, so that it does not run out before its
        // modifiers have acted.
        buff.EffectTime = buff.RemainingTime = std::max(GetParam(), 8.0f);
        for (const auto& field : MODIFIER_FIELDS) buff.*field.InBuff = {operation, GetParam(), true, true};
        // A dead hero would try none of the others.
        if (GetParam() <= 0) buff.MaxHealthModifier = buff.CurrentHealthModifier = {};
        SetKey(PlayerBuffController::RecordKey(id), buff.ToJson());
        ids += "|" + id;
    }
    SetKey("BUFF_ID_LIST", ids);
    ExpectTheGameGoesOn();
}

INSTANTIATE_TEST_SUITE_P(Saves, AbsurdRecordTest, testing::Values(3e38f, -3e38f, 0.0f));

TEST_F(AbsurdSaveTest, AClockSetBackOrFarAheadIsSurvived) {
    for (const double years : {-200, 250}) {
        // The timers are stamped before the clock moves, and anew in each round, so the game meets
        // records from 200 years ahead of its clock and then from 250 years behind it.
        for (const char* key : {"ShopUpdateTimer", UPGRADE_TIMER}) SetKey(key, TimerRecord::Now(600, 600).Text(key));
        Away(years * MINUTES_IN_A_YEAR);
        ExpectTheGameGoesOn();
    }
}

} // namespace
} // namespace game
