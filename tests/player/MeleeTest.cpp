#include "player/HeroTest.h"
#include "world/zombies/EnemyView.h"

namespace game {

namespace {

class MeleeTest : public HeroTest {
protected:
    void StartWith(const BaseItem::Level& figures) {
        Carry("Crowbar");
        StartGame();
        SetWeaponFigures(figures);
    }

    /// Taps in a quick row, and waits for the combo to play out.
    void Combo(int taps) {
        for (int i = 0; i < taps; ++i) Tap("Fire");
        Wait(3);
    }
};

TEST_F(MeleeTest, TheRollsDecideMissAndCriticalAndCaptureLimitsTheVictims) {
    StartWith({.damage = 10, .accuracy = 80, .crit_dmg = 1.5f, .chance_crit = 20, .capture = 1});
    Buffs().MeleeDamageMultiplier = 2;
    const struct {
        std::initializer_list<float> rolls;
        float harm;
    } cases[] = {{{80.1f, 80.1f}, 0}, {{80, 20.1f, 0}, 17}, {{0, 20, 3, 0}, 87}};
    for (const auto& c : cases) {
        const auto near = SpawnDummy({.distance = 1.2f, .resistance = 3}),
                   far = SpawnDummy({.distance = 1.6f, .resistance = 3});
        Random::Dictate(c.rolls);
        Combo(1);
        EXPECT_FLOAT_EQ(Harm(near) + Harm(far), c.harm) << &c - cases;
        Remove(near);
        Remove(far);
    }
}

TEST_F(MeleeTest, AComboLungesAndStepsBackOnlyFromItsSecondStrike) {
    StartWith({});
    Stats().StepImpact = 1;
    const struct {
        int taps;
        float advance;
    } cases[] = {{1, 0}, {2, 0}, {3, 2}, {4, 2}};
    for (const auto& c : cases) {
        const float x = Hero().Position().x, durability = Weapon().CurrentDurability;
        Combo(c.taps);
        EXPECT_NEAR(Hero().Position().x - x, c.advance, 0.2f) << c.taps;
        EXPECT_EQ(durability - Weapon().CurrentDurability, c.taps);
        EXPECT_TRUE(Player().Model->CanMove);
    }
}

TEST_F(MeleeTest, EveryStrikeOfABufferedComboLands) {
    StartWith({.damage = 10, .accuracy = 100, .chance_crit = -1, .capture = 1});
    const auto zombie = SpawnDummy({.distance = 1.3f});
    Combo(3);
    EXPECT_FLOAT_EQ(Harm(zombie), 30);
}

TEST_F(MeleeTest, AKillingCriticalFinishesByStageSizeAndBerserk) {
    StartWith({.damage = 100, .accuracy = 100, .crit_dmg = 1, .chance_crit = 100, .kill_chance = 100, .capture = 1});
    Stats().StepImpact = 0;
    const struct {
        int stage;
        const char* kind;
        bool berserk;
        std::string death;
    } cases[] = {{3, "Casual", false, "sault"},
                 {3, "Jock", false, ""},
                 {1, "Jock", true, "sault"},
                 {1, "Casual", true, "ZombieSmash"},
                 {1, "Casual", false, ""}};
    for (const auto& c : cases) {
        const auto zombie = SpawnDummy({.distance = 1.3f, .health = 1e6f});
        zombie->Model->Stats.Name = c.kind;
        Buffs().BerserkIsActive = c.berserk;
        for (int i = 0; i < c.stage; ++i) Tap("Fire");
        ASSERT_TRUE(WaitUntil([&] { return Weapons().ComboStage() == c.stage; }));
        zombie->Model->MaxHealth = zombie->Model->Stats.Health = 10;
        ASSERT_TRUE(WaitUntil([&] { return zombie->Model->Stats.Died; }, 1));
        Step(3);
        for (const char* death : {"sault", "ZombieSmash"})
            EXPECT_EQ(zombie->View->AnimationIsPlaying(death), c.death == death) << &c - cases;
        Remove(zombie);
        Wait(2);
    }
}

TEST_F(MeleeTest, AnAutomaticWeaponStrikesOnUntilTheBreathRunsOut) {
    StartWith({.tiredness = 7.5f});
    Weapon().IsAuto = true;
    Stats().StepImpact = Display().TirednessReducePower = 0;
    Hold("Fire", 8);
    EXPECT_NEAR(Display().GetCurrentTiredness(), 7 * 100 / 7.5f, 0.1f);
    EXPECT_TRUE(Logged("Усталость достигла максимума"));
    EXPECT_TRUE(Player().Model->CanMove);
}

TEST_F(MeleeTest, AnAutomaticWeaponLetGoBetweenStrikesLeavesTheComboOpenUntilItsIdleTimeEnds) {
    StartWith({});
    Weapon().IsAuto = true;
    for (const auto& [idle, stage] : {std::pair{0.4f, 2}, {1.5f, 1}}) {
        // Let go in the pause after the first strike.
        Hold("Fire", 0.42f);
        EXPECT_EQ(Weapons().ComboStage(), 1);
        Wait(idle);
        EXPECT_TRUE(Player().Model->CanMove) << idle;
        Tap("Fire");
        EXPECT_TRUE(WaitUntil([stage] { return Weapons().ComboStage() == stage; }, 1)) << idle;
        Wait(3);
    }
}

TEST_F(MeleeTest, WalkingEndsTheComboUnlessTheThumbIsLiftedInTime) {
    StartWith({});
    for (const auto& [seconds, strikes] : {std::pair{1.5f, 1}, {0.03f, 2}}) {
        Weapon().CurrentStirkesForLevel = 0;
        for (int i = 0; i < 2; ++i) Tap("Fire");
        Hold("WalkRight", seconds);
        Wait(3);
        EXPECT_EQ(Weapon().CurrentStirkesForLevel, strikes) << seconds;
    }
}

TEST_F(MeleeTest, ALungeStopsAtAWallAndIsNotCarriedIntoAnotherRoom) {
    StartWith({});
    const Vec2 start = Hero().Position();
    Hold("WalkLeft", 8);
    const float wall = Hero().Position().x;
    Combo(3);
    EXPECT_NEAR(Hero().Position().x, wall, 0.05f);

    for (int i = 0; i < 2; ++i) Tap("Fire");
    ASSERT_TRUE(WaitUntil([] { return Weapons().ComboStage() == 2; }));
    Step(2);
    const Vec2 elsewhere = start + Vec2{200, 0};
    Hero().SetPosition(elsewhere);
    Wait(2);
    EXPECT_FLOAT_EQ(Hero().Position().x, elsewhere.x);
}

TEST_F(MeleeTest, ALevelEarnedByStrikesIsNotGivenAgainOnTheNextFloor) {
    StartWith({.strikes_for_level = 2});
    Combo(2);
    ReloadScene();
    EXPECT_EQ(Weapon().ItemLevel(), 2);
    EXPECT_EQ(Weapon().CurrentStirkesForLevel, 0);
}

} // namespace

} // namespace game
