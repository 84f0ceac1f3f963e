/*
 * Checks timed buffs from the moment an item is used until its effect ends, including stacking,
 * backlash, icons, saving and death. The fixture starts a game, Pill builds an item on the spot,
 * and Use turns it into a buff whose modifiers change shared multipliers and stats. Tests then let
 * game time pass and look at the same values again. Because those values are shared, a modifier
 * that is not taken back stays visible to whatever runs next in the same test.
 */
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "player/HeroTest.h"
#include "player/buffs/PMIItem.h"
#include "player/hud/BuffUI.h"

namespace game {

namespace {

using enum OperationType;

class BuffTest : public HeroTest {
protected:
    BuffTest() { StartGame(); }

    // Makes a new scene object on every call. The name matters: it is what the stacking rule and
    // HasBuff go by.
    static PMIItem& Pill(const std::string& name, float seconds) {
        auto& pill = Scenes::Create(name).Add<PMIItem>();
        pill.Name = name;
        pill.Sprite = Sprite::Load("consumables/Steroids");
        pill.EffectTime = seconds;
        return pill;
    }

    static std::vector<std::string> IconTimes() {
        std::vector<std::string> times;
        for (const auto& icon : Scenes::FindAll<BuffUI>()) times.push_back(icon->TimeText->GetText());
        return times;
    }
};

TEST_F(BuffTest, EachModifierIsAppliedAndTakenBackByItsOwnRule) {
    using Target = float& (*)();
    // The targets are functions and not references, so each read goes to the current object.
    const Target accuracy = []() -> float& { return Buffs().AccuracyMultiplier; };
    const Target reload = []() -> float& { return Buffs().ReloadSpeedMultiplier; };
    const Target shooting = []() -> float& { return Buffs().ShootSpeedMultiplier; };
    const Target speed = []() -> float& { return Buffs().PlayerSpeedMultiplier; };
    const Target maxHealth = []() -> float& { return Stats().MaxHealth; };
    const Target health = []() -> float& { return Stats().CurrentHealth; };
    const Target recovery = []() -> float& { return Display().TirednessReducePower; };
    // Rules differ by field and operation. A plain Add on accuracy stays (1.5 afterwards) unless
    // its last flag is set, while on reload speed it is taken back. Multiply by 2 on shooting
    // speed gives 3, not 2. A product of 0 cannot be divided back and stays 0. Health gains stop
    // at 100. Half of 40 added gives 60, but the end takes half of 60 and leaves 30.
    const struct {
        StatModifier PMIItem::*field;
        StatModifier modifier;
        Target target;
        float before, during, after;
    } cases[] = {
        {&PMIItem::AccuracyModifier, {Add, 0.5f}, accuracy, 1, 1.5f, 1.5f},
        {&PMIItem::AccuracyModifier, {Add, 0.5f, false, true}, accuracy, 1, 1.5f, 1},
        {&PMIItem::AccuracyModifier, {PercentAdd, 25}, accuracy, 2, 2.5f, 2},
        {&PMIItem::AccuracyModifier, {Multiply, 0}, accuracy, 1, 0, 0},
        {&PMIItem::ReloadSpeedModifier, {Add, 0.5f}, reload, 1, 1.5f, 1},
        {&PMIItem::ReloadSpeedModifier, {PercentAdd, 50}, reload, 1, 1, 1},
        {&PMIItem::ShootSpeedModifier, {Multiply, 2}, shooting, 1, 3, 1},
        {&PMIItem::SpeedModifier, {Add, -3}, speed, 1, 0, 0},
        {&PMIItem::MaxHealthModifier, {PercentAdd, 50}, maxHealth, 100, 150, 100},
        {&PMIItem::MaxHealthModifier, {Multiply, 2}, maxHealth, 100, 200, 100},
        {&PMIItem::CurrentHealthModifier, {Add, 80}, health, 40, 100, 100},
        {&PMIItem::CurrentHealthModifier, {PercentAdd, 50}, health, 40, 60, 30},
        {&PMIItem::TirednessSetModifier, {PercentAdd, 50}, recovery, 10, 25, 10},
        {&PMIItem::TirednessSetModifier, {Multiply, 4}, recovery, 30, 100, 30},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(&c - cases);
        auto& pill = Pill("Pill", 1);
        pill.*c.field = c.modifier;
        // Set on every pass, because some rows leave their target changed for good.
        c.target() = c.before;
        ASSERT_TRUE(pill.Use());
        EXPECT_FLOAT_EQ(c.target(), c.during);
        // Outlasts the effect of 1 second, which also frees the name for the next pass, as a pill
        // that does not stack is refused while it is active.
        Wait(1.2f);
        EXPECT_FLOAT_EQ(c.target(), c.after);
    }
}

// The first dose runs from 0 to 3 seconds and the second from 1.5 to 4.5. Between them the factor
// is 1.5 * 1.5 = 2.25; at 3.5 seconds one dose is left, and at 5 none. A third dose is refused
// even when stacking is on.
TEST_F(BuffTest, StacksOverlapUpToTheirLimit) {
    auto& pill = Pill("Berserk pill", 3);
    pill.RangeDamageMultiplier = {Multiply, 1.5f};
    EXPECT_TRUE(pill.Use());
    EXPECT_FALSE(pill.Use());
    Wait(1.5f);
    pill.IsStackable = true;
    EXPECT_TRUE(pill.Use());
    EXPECT_FALSE(pill.Use());
    EXPECT_FLOAT_EQ(Buffs().RangeDamageMultiplier, 2.25f);
    Wait(2);
    EXPECT_FLOAT_EQ(Buffs().RangeDamageMultiplier, 1.5f);
    // One dose has ended, but the berserk state has to last until the other does.
    EXPECT_TRUE(Buffs().BerserkIsActive);
    Wait(1.5f);
    EXPECT_FLOAT_EQ(Buffs().RangeDamageMultiplier, 1);
    EXPECT_FALSE(Buffs().BerserkIsActive);
    EXPECT_EQ(Store::GetString("BUFF_ID_LIST", "unset"), "");
}

TEST_F(BuffTest, PeriodicHealingTicksAtOnceAndThenEverySecond) {
    auto& pill = Pill("Drip", 10);
    // The 30 points are spread over 10 seconds, 3 at a time. The first tick comes with the use
    // (43), the tenth at 9 seconds (70), and the end takes the whole 30 away again.
    pill.CurrentHealthModifier = {PeriodicAdd, 30, true};
    Stats().CurrentHealth = 40;
    pill.Use();
    EXPECT_FLOAT_EQ(Stats().CurrentHealth, 43);
    Wait(9.6f);
    EXPECT_FLOAT_EQ(Stats().CurrentHealth, 70);
    Wait(1);
    EXPECT_FLOAT_EQ(Stats().CurrentHealth, 40);
}

TEST_F(BuffTest, ABacklashFollowsInRedAndANormalizerShortensIt) {
    auto& cure = Pill("Cure", 0);
    cure.IsNormalizer = true;
    // With no debuff to shorten, the cure is refused.
    EXPECT_FALSE(cure.Use());

    auto& pill = Pill("Rush", 1);
    pill.HasBacklash = true;
    pill.BacklashConfig = {.BacklashSprite = pill.Sprite, .BacklashTime = 9, .BacklashSpeed = {Multiply, 0.5f}};
    pill.Use();
    Wait(1.3f);
    // A backlash without a name of its own gets this prefix ("Rollback") before the name of its
    // buff.
    EXPECT_TRUE(Buffs().HasBuff("Откат: Rush"));
    EXPECT_EQ(Buffs().PlayerSpeedMultiplier, 0.5f);

    EXPECT_TRUE(cure.Use());
    // Some 8.7 of the 9 seconds were left before the cure. The backlash still ends in the normal
    // way, and its speed factor is taken back.
    EXPECT_THAT(IconTimes(), testing::ElementsAre("00:05"));
    EXPECT_EQ(First<BuffUI>().TimeText->Color, colors::RED);
    Wait(5);
    EXPECT_FALSE(Buffs().HasDebuff());
    EXPECT_EQ(Buffs().PlayerSpeedMultiplier, 1);
}

TEST_F(BuffTest, IconsShowHoursAndOutliveANeighbourThatRemovedItself) {
    auto& faceless = Pill("Faceless", 50);
    // A buff without a sprite gets no icon, so only two times are listed below.
    faceless.Sprite = {};
    faceless.Use();
    Pill("Long", 3726).Use();
    Pill("Short", 76).Use();
    // A few frames take a fraction of a second off, and what remains is cut to whole seconds: 3726
    // is 01:02:06 and already shows 01:02:05.
    Step(3);
    EXPECT_THAT(IconTimes(), testing::ElementsAre("01:02:05", "01:15"));
    Buffs().ClearAllBuffs();
    Step();
    EXPECT_THAT(IconTimes(), testing::IsEmpty());
}

TEST_F(BuffTest, BuffsComeBackAfterARestartWithTheirTimeAndIconsPastABadRecord) {
    auto& pill = Pill("Aim", 60);
    pill.AccuracyModifier = {Multiply, 1.5f};
    pill.HasBacklash = true;
    pill.BacklashConfig = {.Name = "Blur", .BacklashTime = 5, .BacklashAccuracy = {PercentAdd, -50}};
    pill.Use();
    Wait(20.5f);
    // Three bad entries stand before the real one: an id whose record is broken, an empty id and
    // an id without a record. Each must be skipped without losing the buff behind them.
    const std::string ids = "junk||lost|" + Store::GetString("BUFF_ID_LIST");
    Close();

    StartGame({{"BUFF_ID_LIST", ids}, {"BUFF_junk", "{\"Name\": 3"}});
    EXPECT_TRUE(Logged("A saved buff cannot be read"));
    ASSERT_EQ(Buffs().ActiveBuffs().size(), 1);
    EXPECT_NEAR(Buffs().ActiveBuffs()[0]->RemainingTime, 38, 1);
    EXPECT_EQ(Buffs().AccuracyMultiplier, 1.5f);
    EXPECT_EQ(First<BuffUI>().IconImage->Sprite.Name(), "consumables/Steroids");
    ASSERT_TRUE(WaitUntil([] { return Buffs().HasBuff("Blur"); }, 42));
    // The factor of 1.5 is taken back first, so the backlash takes its 50 percent from 1.
    EXPECT_EQ(Buffs().AccuracyMultiplier, 0.5f);
}

TEST_F(BuffTest, APhoneThatPutsTheGameAwaySavesTheTimeLeft) {
    Pill("Aim", 60).Use();
    Wait(20.5f);
    // No time passes, but being put away must write the record: 60 - 20.5 leaves 39.5 seconds.
    Away(0);
    const std::string id = Buffs().ActiveBuffs().at(0)->UniqueId;
    const Data saved = Data::Parse(Store::GetString(PlayerBuffController::RecordKey(id)), "the record");
    EXPECT_NEAR(saved["RemainingTime"].Float(), 40, 1);
}

TEST_F(BuffTest, ABuffThatKillsOrEndsAfterDeathTakesOneToll) {
    Inventory().SetCoins(100);
    // This buff does nothing to the stats; it is there to run out after the hero has died.
    Pill("Lingering", 5).Use();
    auto& poison = Pill("Poison", 2);
    poison.CurrentHealthModifier = {Add, -1000};
    poison.Use();
    EXPECT_TRUE(Player().Model->Died);
    Wait(10);
    // Both buffs are over by now. A second toll would have left fewer than 70 coins.
    EXPECT_EQ(Inventory().Model->Coins(), 70);
    EXPECT_FALSE(Store::HasKey("PlayerHealth"));
}

} // namespace

} // namespace game
