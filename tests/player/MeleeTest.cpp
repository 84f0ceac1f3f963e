/*
 * Plays melee combos with a crowbar in the real scene and checks damage, wear, movement and
 * finishing blows. Each test starts the game through StartWith, sets the figures that matter, then
 * taps or holds Fire and measures what changed. Because cases share one scene, the waits at their
 * ends let a combo and its back-step finish before the next case begins. Rolls are dictated, or
 * chances set to extremes, where luck would decide the outcome.
 */
#include "engine/physics/Body.h"
#include "engine/physics/Collider.h"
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
    // A roll equal to the chance succeeds: 80 hits at accuracy 80 and 20 is critical at 20, while
    // 80.1 and 20.1 fail. A plain hit does 10 * 2 - 3 = 17. In the last case the roll of 3 and
    // crit_dmg 1.5 come to a factor of 4.5, so 20 * 4.5 - 3 = 87.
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
        // The harm of both zombies is summed, so a blow that reached the second one as well would
        // show as double, despite a capture of 1.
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
    // With a step of 1, two strikes end where they began, since the back-step undoes the lunge.
    // Three leave him 2 units on, and a fourth adds nothing, as it opens a new combo.
    for (const auto& c : cases) {
        const float x = Hero().Position().x, durability = Weapon().CurrentDurability;
        Combo(c.taps);
        EXPECT_NEAR(Hero().Position().x - x, c.advance, 0.2f) << c.taps;
        // Nobody stands in reach here, so strikes that hit only air cost a point of durability
        // too.
        EXPECT_EQ(durability - Weapon().CurrentDurability, c.taps);
        EXPECT_TRUE(Player().Model->CanMove);
    }
}

TEST_F(MeleeTest, EveryStrikeOfABufferedComboLands) {
    // The chance is -1 and not 0 because a roll equal to the chance counts as critical, and a roll
    // of 0 would then spoil the sum of 3 * 10.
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
        // The huge health lets the zombie outlive the strikes before the wanted stage. Once that
        // stage is reached its health drops to 10, so that this very strike kills.
        const auto zombie = SpawnDummy({.distance = 1.3f, .health = 1e6f});
        zombie->Model->Stats.Name = c.kind;
        Buffs().BerserkIsActive = c.berserk;
        for (int i = 0; i < c.stage; ++i) Tap("Fire");
        ASSERT_TRUE(WaitUntil([&] { return Weapons().ComboStage() == c.stage; }));
        zombie->Model->MaxHealth = zombie->Model->Stats.Health = 10;
        ASSERT_TRUE(WaitUntil([&] { return zombie->Model->Stats.Died; }, 1));
        Step(3);
        // An empty death in the table means that neither animation may play, so both are checked
        // in each case.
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
    // Each strike costs 100 / 7.5, about 13.3. Seven make 93.3 and an eighth would pass 100, so
    // the hero stops there although Fire is still held. Draining is switched off above to keep the
    // sum exact.
    EXPECT_NEAR(Display().GetCurrentTiredness(), 7 * 100 / 7.5f, 0.1f);
    EXPECT_TRUE(Logged("Усталость достигла максимума"));
    EXPECT_TRUE(Player().Model->CanMove);
}

TEST_F(MeleeTest, AnAutomaticWeaponLetGoBetweenStrikesLeavesTheComboOpenUntilItsIdleTimeEnds) {
    StartWith({});
    Weapon().IsAuto = true;
    // After 0.4 seconds the next strike is still the second of the combo; after 1.5 the combo has
    // been reset and it counts as the first.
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

// Let go just after its second strike, an automatic weapon leaves the combo to its idle time, whose reset steps back.
TEST_F(MeleeTest, AnIdleResetStepsBackOnlyAHeroWhoHasNotWalkedOn) {
    StartWith({});
    Weapon().IsAuto = true;
    Stats().StepImpact = 1;
    const struct {
        float standing;
        float walking;
        float travel;
    } cases[] = {{0.05f, 0.3f, 1.35f}, {0.05f, 1.5f, 6.75f}, {0.7f, 1, 4.5f}, {0, 0, -1}};
    // Walking covers 4.5 units a second, so 0.3 seconds give 1.35 and 1.5 give 6.75, with no step
    // taken off. Only the hero who stands still is moved back, by 1.
    for (const auto& c : cases) {
        Hero().SetPosition({8, 0});
        Hold("Fire", 1.05f);
        ASSERT_TRUE(WaitUntil([] { return Player().Model->CanMove; }, 0.3f));
        ASSERT_EQ(Weapons().ComboStage(), 2);
        Wait(c.standing);
        const float x = Hero().Position().x;
        if (c.walking > 0) Hold("WalkRight", c.walking);
        Wait(3);
        EXPECT_NEAR(Hero().Position().x - x, c.travel, 0.25f) << c.standing << " " << c.walking;
        EXPECT_EQ(Hero().Get<Body>()->Type(), BodyType::Dynamic) << c.standing << " " << c.walking;
    }
}

// A press in the back-step of an idle reset lunges while the back-step still moves him: early or late in it, the lunge
// takes him over, and leaves his body as it was before either.
TEST_F(MeleeTest, AStrikeDuringAnIdleBackStepTakesTheHeroOverAndLeavesHimSolid) {
    StartWith({});
    Weapon().IsAuto = true;
    Stats().StepImpact = 1;
    for (const float idle : {0.8f, 1.15f}) {
        Hero().SetPosition({8, 0});
        Hold("Fire", 1.05f);
        Wait(idle);
        const float x = Hero().Position().x;
        Hold("Fire", 0.3f);
        Wait(3);
        // Measured from where the press caught him, he gains one full step. Had the rest of the
        // back-step still been applied, he would end short of it.
        EXPECT_NEAR(Hero().Position().x - x, Stats().StepImpact, 0.2f) << idle;
        EXPECT_EQ(Hero().Get<Body>()->Type(), BodyType::Dynamic) << idle;
    }

    const float wall = Named<Collider>("ShopRoom/LeftWall").Bounds().Max.x;
    Hero().SetPosition({wall + 2, 0});
    // Two quick taps dash at the wall from 2 units away. Coming after both interrupted back-steps,
    // this shows that his body still collides.
    for (int i = 0; i < 2; ++i) Tap("WalkLeft");
    Wait(1);
    EXPECT_GE(Hero().Get<Collider>()->Bounds().Min.x, wall - 0.02f);
}

TEST_F(MeleeTest, WalkingEndsTheComboUnlessTheThumbIsLiftedInTime) {
    StartWith({});
    // Two strikes are buffered before the walk. Held for 1.5 seconds, it drops the second; lifted
    // after 0.03, it lets the second land. The strike counter shows which, as the level limit of
    // 1000 is too far off to reset it.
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
    // He faces the wall after walking into it, so the 2 units that three strikes would gain in the
    // open must come to nothing.
    Combo(3);
    EXPECT_NEAR(Hero().Position().x, wall, 0.05f);

    for (int i = 0; i < 2; ++i) Tap("Fire");
    ASSERT_TRUE(WaitUntil([] { return Weapons().ComboStage() == 2; }));
    // Two frames put the second strike's lunge under way before the hero is moved, so that a lunge
    // still running would drag him off the new spot.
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
    // The reload reads the saved level and count. A count of 2 left in the store could earn the
    // same level again, so it must come back as 0.
    EXPECT_EQ(Weapon().ItemLevel(), 2);
    EXPECT_EQ(Weapon().CurrentStirkesForLevel, 0);
}

} // namespace

} // namespace game
