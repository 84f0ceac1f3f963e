/*
 * Drives the hero by his walk buttons and checks speed, dashing and the tiredness gauge. Distance
 * is measured over a wait, and a dash is recognised either by that distance or by what it costs.
 * The double-tap rule is also tested alone, on a bare handler and the engine's clock. Dashes leave
 * a cooldown and a filled gauge behind, so cases that share a scene wait or reset the gauge
 * between them.
 */
#include "engine/EngineTest.h"
#include "engine/physics/Body.h"
#include "player/HeroTest.h"
#include "player/movement/DoubleTapHandler.h"
#include "player/movement/PlayerMovementPresenter.h"

namespace game {

namespace {

class MovementTest : public HeroTest {
protected:
    MovementTest() { StartGame(); }

    float Travel(float seconds) {
        const float from = Hero().Position().x;
        Wait(seconds);
        return Hero().Position().x - from;
    }

    /// Whether a dash began, which shows in its cost.
    static bool TryDash() {
        // UpdateTiredness adds its argument, so -100 empties the gauge. Tiredness then cannot be
        // the reason for a refusal, and whatever is on the gauge afterwards was put there by this
        // dash.
        Display().UpdateTiredness(-100);
        Resolve<PlayerMovementPresenter>().Dash({0, 0}).Forget();
        return Display().GetCurrentTiredness() > 0;
    }
};

TEST_F(MovementTest, TheButtonPressedLastWinsAndTheSpeedIsCapped) {
    Stats().MoveSpeed = 10;
    Buffs().PlayerSpeedMultiplier = 2;
    Press("WalkRight");
    // 10 * 2 would be 20 units a second, but 3 units in 0.2 seconds is 15, the cap. At half speed,
    // 5 a second gives 1 unit.
    EXPECT_NEAR(Travel(0.2f), 3, 0.3f);
    Buffs().PlayerSpeedMultiplier = 0.5f;
    Press("WalkLeft");
    Release("WalkRight");
    EXPECT_NEAR(Travel(0.2f), -1, 0.1f);
    EXPECT_EQ(Hero().Scale().x, -1);

    // Left is still held here. Letting go of the newer button stops the hero and does not hand him
    // back to the older one.
    Press("WalkRight");
    Release("WalkRight");
    EXPECT_NEAR(Travel(0.2f), 0, 0.001f);
}

TEST_F(MovementTest, OnlyTwoQuickTapsOnOneButtonDash) {
    const struct {
        const char* second;
        float gap;
        float tiredness;
        bool dashes;
    } cases[] = {{"WalkRight", 0.35f, 0, false},
                 {"WalkLeft", 0.1f, 0, false},
                 {"WalkRight", 0.1f, 80, false},
                 {"WalkRight", 0.1f, 70, true},
                 {"WalkRight", 0.1f, 0, true}};
    Stats().DashStrength = 30;
    Display().TirednessReducePower = 0;
    for (const auto& c : cases) {
        // The call takes a difference, hence the subtraction. A dash costs 30, so from 70 it just
        // fits into 100, while from 80 it would need 110 and is refused.
        Display().UpdateTiredness(c.tiredness - Display().GetCurrentTiredness());
        Tap("WalkRight");
        Wait(c.gap);
        Tap(c.second);
        EXPECT_EQ(Travel(1) > 1, c.dashes) << &c - cases;
        EXPECT_NEAR(Display().GetCurrentTiredness(), c.tiredness + (c.dashes ? 30 : 0), 0.01f);
    }
}

using DoubleTapTest = EngineTest;

TEST_F(DoubleTapTest, ADashTakesUpItsPairOfTapsAndATapRefusedByTheCooldownStartsANewPair) {
    const struct {
        float gap;
        bool dashes;
    } taps[] = {{0, false},     {0.1f, true},  {0.2f, false},  {0.1f, true},  {0.06f, false},
                {0.04f, false}, {0.28f, true}, {0.36f, false}, {0.36f, false}};
    DoubleTapHandler handler(0.3f, 0.15f);
    int dashes = 0;
    handler.OnDoubleTap.Subscribe([&] { ++dashes; });
    Seconds(1);
    // The third tap comes 0.2 after a dash, beyond the cooldown, yet fails because that dash used
    // up its pair. The sixth is only 0.1 after the second dash and is refused, but counts as a
    // first tap: the seventh follows it by 0.28, inside the 0.3 window, whereas the fifth is 0.32
    // back.
    for (const auto& tap : taps) {
        Seconds(tap.gap);
        EXPECT_EQ(handler.DetectDoubleTap(), tap.dashes) << &tap - taps;
    }
    EXPECT_EQ(dashes, 3);
}

TEST_F(MovementTest, ADashPassesThroughAZombieThatBlocksAWalk) {
    const auto zombie = SpawnDummy({.distance = 1.5f});
    Hold("WalkRight", 0.6f);
    EXPECT_LT(Hero().Position().x, zombie->GetObject().Position().x);
    Tap("WalkRight");
    Tap("WalkRight");
    Wait(0.6f);
    EXPECT_GT(Hero().Position().x, zombie->GetObject().Position().x + 0.5f);
}

TEST_F(MovementTest, TheDashIsFreeAgainASecondBeforeItsCooldownEnds) {
    const float dash = 2.3f / Hero().Get<Body>()->LinearDrag();
    const struct {
        float cooldown;
        // The wait is the longer of the dash itself and the cooldown less one second: dash + 0.5 -
        // 1 is shorter than the dash, so the dash decides, while 3 - 1 = 2 decides in the second
        // case.
        float freeAfter;
    } cases[] = {{dash + 0.5f, dash}, {3, 2}};
    for (const auto& c : cases) {
        Stats().DashCooldown = c.cooldown;
        ASSERT_TRUE(TryDash());
        Wait(c.freeAfter - 0.1f);
        EXPECT_FALSE(TryDash()) << c.cooldown;
        Wait(0.2f);
        EXPECT_TRUE(TryDash()) << c.cooldown;
        Wait(3);
    }
}

TEST_F(MovementTest, AnAttackMayOverfillTheGaugeWhichThenDrains) {
    Display().TirednessReducePower = 20;
    Display().UpdateTiredness(95);
    // 95 + 10 is accepted but held at 100, so a second of draining at 20 leaves 80 and not 85.
    // Four more seconds empty the gauge, which then hides.
    EXPECT_TRUE(Display().AddTirednessFromAction(10));
    EXPECT_FALSE(Display().CanAddTirednessFromAction(10));
    Wait(1);
    EXPECT_NEAR(Display().GetCurrentTiredness(), 80, 0.5f);
    Wait(4.1f);
    EXPECT_FALSE(IsShown(FindNamed("Tiredness")));
}

} // namespace

} // namespace game
