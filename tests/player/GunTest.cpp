/*
 * Checks guns from the trigger to the harm: rolls, penetration, spread, rate of fire, wear,
 * reloads, throws, bullet pools and shells. StartWithPistol gives the gun exact figures and clears
 * those of its bullets, so that expected numbers follow from the gun alone. Fire then shoots once
 * with dictated rolls, and dummies show the harm. Tests of the trigger go through the on-screen
 * buttons instead, because holding, tapping and interrupting are what they are about. Game time
 * moves only through the waits and steps, which makes reload and fire times exact to a frame or
 * so.
 */
#include "engine/animation/Animator.h"
#include "engine/physics/Collider.h"
#include "engine/ui/Controls.h"
#include "player/HeroTest.h"
#include "player/movement/PlayerAnimationView.h"
#include "world/zombies/EnemyView.h"

namespace game {

namespace {

class GunTest : public HeroTest {
protected:
    // The gun is put in the save before the start, which loads it, and its figures are replaced
    // afterwards. Figures without a clip size get one of 10.
    void StartWithPistol(BaseItem::Level figures, int inClip = 10, int carried = 0) {
        CarryGun("GuardPistol", "PistolBall", inClip, carried);
        StartGame();
        if (figures.ammo == 0) figures.ammo = 10;
        SetWeaponFigures(figures);
        // Bullets bring figures of their own, which would add to the gun's. Both the pooled
        // bullets and the stats that they copy from are cleared.
        for (const auto& bullet : Scenes::FindAll<BulletModel>(true)) bullet->BaseStats = {};
        // Pooled bullets take their own figures when they first awake.
        for (const auto& stats : Scenes::FindAll<BulletStats>(true)) static_cast<BaseStats&>(*stats) = {};
    }

    /// One shot straight ahead, with these rolls after the spread's.
    void Fire(std::initializer_list<float> rolls) {
        // The spread's roll is dictated before the shot and the hit's rolls after it, so neither
        // takes a number meant for the other. The wait gives the bullet time to arrive.
        Random::Dictate({0});
        Weapons().AttackHandler();
        Random::Dictate(rolls);
        Wait(0.3f);
    }

    static int Clip() { return Weapon().EquipedBulletCount; }
};

// The first roll must be below the accuracy: at 80 a roll of 80 misses and 79.9 hits. The second
// is critical up to and including the chance of 20. A critical starts from 10 * 1.5 = 15, so 10 to
// 12 times that is 150 to 180. Resistance comes off last, and harm never drops below 0.
TEST_F(GunTest, TheRollsDecideMissCriticalAndFactor) {
    StartWithPistol({.damage = 10, .accuracy = 80, .crit_dmg = 1.5f, .chance_crit = 20});
    // A critical's factor is left to chance within the band of its second roll, and each band holds its bound.
    const struct {
        std::initializer_list<float> rolls;
        float resistance;
        float least, most;
    } cases[] = {{{80}, 0, 0, 0},                  // a miss
                 {{79.9f, 20.1f}, 3, 7, 7},        // a plain hit, less the resistance
                 {{0, 50}, 12, 0, 0},              // a resistance above the damage
                 {{0, 20, 1}, 0, 150, 180},        // a critical: 10 to 12 times for a second roll up to 1
                 {{0, 0, 1.1f}, 0, 105, 135},      // 7 to 9 times above it
                 {{0, 0, 3}, 0, 105, 135},         // and up to 3
                 {{0, 0, 11}, 0, 75, 90},          // 5 to 6 times up to 11
                 {{0, 0, 31}, 2.5f, 42.5f, 57.5f}, // 3 to 4 times up to 31, less the resistance
                 {{0, 0, 31.1f}, 0, 30, 30}};      // twice above that
    for (const auto& c : cases) {
        const auto zombie = SpawnDummy({.resistance = c.resistance});
        Fire(c.rolls);
        EXPECT_THAT(Harm(zombie), testing::AllOf(testing::Ge(c.least), testing::Le(c.most))) << &c - cases;
        // A zombie left standing would take the next bullet.
        Remove(zombie);
    }
}

TEST_F(GunTest, OnlyACriticalOfTwiceTheMaximumHealthSmashes) {
    StartWithPistol({.damage = 50, .accuracy = 100, .crit_dmg = 1, .chance_crit = 10});
    // A third roll of 50 doubles the damage to 100. That is twice a health of 50, but short of the
    // 102 needed for 51. The last case deals ten times the health with a plain hit and still does
    // not smash.
    const struct {
        std::initializer_list<float> rolls;
        float health;
        bool smashed;
    } cases[] = {{{0, 0, 50}, 50, true}, {{0, 0, 50}, 51, false}, {{0, 50}, 5, false}};
    for (const auto& c : cases) {
        const auto zombie = SpawnDummy({.health = c.health});
        Fire(c.rolls);
        EXPECT_EQ(zombie->View->AnimationIsPlaying("ZombieSmash"), c.smashed) << c.health;
        Remove(zombie);
    }
}

TEST_F(GunTest, PenetrationIsSpentOnDensityAndWeakensTheBullet) {
    StartWithPistol({.damage = 40, .accuracy = 100, .penetration = 4});
    // The bullet starts at 40 * 2 = 80. The first body takes 1 of its 4 points of penetration, so
    // the second is hit with 3/4 of the damage, 60. That body's density of 3 uses up the rest.
    Buffs().RangeDamageMultiplier = 2;
    // The first stands nearer than the muzzle; the bullet has nothing left for the last.
    const Ref<EnemyPresenter> queue[] = {SpawnDummy({.distance = 1, .density = 1}),
                                         SpawnDummy({.distance = 3, .density = 3}), SpawnDummy({.distance = 5})};
    const float standing = queue[2]->GetObject().Position().x;
    // A pair of rolls for each zombie, the last included, so that a wrong third hit would have
    // rolls to land with.
    Fire({0, 50, 0, 50, 0, 50});
    EXPECT_FLOAT_EQ(Harm(queue[0]), 80);
    EXPECT_FLOAT_EQ(Harm(queue[1]), 60);
    EXPECT_NEAR(queue[2]->GetObject().Position().x, standing, 0.01f) << "it was never hit";
}

TEST_F(GunTest, ABulletPushesAZombieBackByTenForEachPointOfPush) {
    StartWithPistol({.damage = 1, .accuracy = 100, .pushing = 2});
    // Measures how far a zombie moves under a given push, so that the bullet can be compared with
    // a direct knockback of 20, which is 2 points times 10.
    const auto pushBack = [this](const std::function<void(EnemyPresenter&)>& push) {
        const auto zombie = SpawnDummy({});
        const float from = zombie->GetObject().Position().x;
        push(*zombie);
        Wait(0.5f);
        const float distance = zombie->GetObject().Position().x - from;
        Remove(zombie);
        return distance;
    };
    const float byHand = pushBack([](EnemyPresenter& zombie) { zombie.Knockback({1, 0}, 20); });
    // The tolerance below is a share of this distance and would mean nothing if the zombie hardly
    // moved.
    ASSERT_GT(byHand, 0.5f);
    EXPECT_NEAR(pushBack([this](EnemyPresenter&) { Fire({0, 50}); }), byHand, 0.02f * byHand);
}

TEST_F(GunTest, ABulletFliesOnPastTheDeadTheBlindAndAMiss) {
    StartWithPistol({.damage = 10, .accuracy = 80});
    const Ref<EnemyPresenter> dead = SpawnDummy({.distance = 2}), blind = SpawnDummy({.distance = 3}),
                              missed = SpawnDummy({.distance = 4}), hit = SpawnDummy({.distance = 5});
    // The dead and the blind are passed without a roll. Of the three rolls fired, 90 is the miss
    // on the third zombie, and 0 and 50 are the plain hit on the last.
    dead->Model->Stats.Died = true;
    blind->Model->Stats.DetectionRange = {0, 0};
    // With no penetration it stops at the first zombie that it harms.
    Fire({90, 0, 50});
    for (const auto& zombie : {dead, blind, missed}) EXPECT_EQ(Harm(zombie), 0);
    EXPECT_FLOAT_EQ(Harm(hit), 10);
    // The bullet that did harm has left the scene.
    EXPECT_TRUE(Scenes::FindAll<BulletModel>().empty());
}

TEST_F(GunTest, ASprayFiresWholeFromTheLastRoundAndEmptiesTheClip) {
    StartWithPistol({.accuracy = 100}, 1);
    // One round is in the clip, the spray sends out 3 bullets and costs 5 rounds. The shot is not
    // cut down to what is left, and the count stops at 0 both in the gun and in the save.
    Weapon().AmmoSprayCount = 3;
    Weapon().AmmoSprayRemove = 5;
    Weapons().AttackHandler();
    Step();
    EXPECT_EQ(Scenes::FindAll<BulletModel>().size(), 3);
    EXPECT_EQ(Clip(), 0);
    EXPECT_EQ(Store::GetInt("GuardPistolBulletCount"), 0);
}

TEST_F(GunTest, TheSpreadFollowsTheAccuracyOrTheFixedAngle) {
    StartWithPistol({});
    // So many bullets in one shot bring the extremes within half a degree of the true limits.
    Weapon().AmmoSprayCount = 200;
    // With the spread following the accuracy, the limit is 12 degrees times the missing share:
    // none at 100 or more, 6 at 50, and 12 at 0 or below. The fixed spread ignores accuracy and
    // runs from 0 to the set angle, to one side only.
    const struct {
        float accuracy;
        bool follows;
        float lowest, highest;
    } cases[] = {{120, true, 0, 0}, {50, true, -6, 6}, {-5, true, -12, 12}, {50, false, 0, 10}};
    for (const auto& c : cases) {
        Figures(Weapon()).accuracy = c.accuracy;
        Weapon().IsBulletSpreadEnabled = c.follows;
        Weapon().BulletSpreadAngle = 10;
        Weapons().RebuildPool();
        Weapons().AttackHandler();
        float lowest = 90, highest = -90;
        for (const auto& bullet : Scenes::FindAll<BulletModel>()) {
            lowest = std::min(lowest, bullet->GetObject().Rotation());
            highest = std::max(highest, bullet->GetObject().Rotation());
        }
        EXPECT_NEAR(lowest, c.lowest, 0.5f) << &c - cases;
        EXPECT_NEAR(highest, c.highest, 0.5f) << &c - cases;
    }
    // Four attacks cost four rounds, although each sent out 200 bullets.
    EXPECT_EQ(Clip(), 6);
}

// 3 seconds at 0.12 make 25 shots. The interval is no whole number of frames at any of these
// rates: at 30 frames a second it is 3.6, and rounding it up to 4 would give only about 22 shots.
// The time left over has to carry into the next shot.
TEST_F(GunTest, TheRateIsTheTablesAtAnyFrameRate) {
    StartWithPistol({.shoot_speed = 0.12f, .accuracy = 100, .ammo = 200});
    for (const float frame : {1 / 30.0f, 1 / 60.0f, 1 / 120.0f}) {
        Settings.frameSeconds = frame;
        Weapon().SetAmmoInClip(200);
        Hold("Fire", 3);
        Wait(0.5f);
        EXPECT_NEAR(200 - Clip(), 25, 1) << frame;
    }
}

TEST_F(GunTest, UseLevelsAGunUpAndWearsItOut) {
    StartWithPistol({.strikes_for_level = 2});
    // Durability for exactly three shots, so the gun falls silent in mid-hold with 7 of 10 rounds
    // left. Two strikes make a level, and the third counts towards the next one.
    Weapon().CurrentDurability = 3 * Weapon().EquipedBullet->Stats->DurabilityCostPerBullet;
    Hold("Fire", 3);
    EXPECT_EQ(Clip(), 7);
    EXPECT_EQ(Store::GetInt("GuardPistolItemLevel"), 2);
    // The key is spelled this way in the save.
    EXPECT_EQ(Store::GetInt("GuardPistolStirkesForLevel"), 1);
    EXPECT_EQ(Named<Button>("Fire").Image->Color, colors::RED);
}

TEST_F(GunTest, AFullClipReloadTakesItsTimeAndIgnoresTheTrigger) {
    StartWithPistol({.reload_speed = 2, .ammo = 8}, 1, 5);
    // Halves the reload of 2 seconds to 1. After 0.8 seconds under a held trigger the clip is
    // still empty; 0.3 later it holds the 5 carried rounds, though it has room for 8.
    Buffs().ReloadSpeedMultiplier = 2;
    Weapons().AttackHandler();
    Hold("Fire", 0.8f);
    EXPECT_EQ(TextOf("AmmoCount"), "0/5");
    Wait(0.3f);
    EXPECT_EQ(TextOf("AmmoCount"), "5/0");
    EXPECT_EQ(Store::GetInt("GuardPistolBulletCount"), 5);
    Tap("Reload");
    EXPECT_TRUE(Logged("No ammo left in inventory."));
}

// Filling 8 rounds in 4 seconds takes half a second for each, so 2 are in after 1.1 seconds. The
// held trigger breaks off the reload and fires one of them, and no further round goes in.
TEST_F(GunTest, ARoundByRoundReloadGivesWayToTheTrigger) {
    StartWithPistol({.reload_speed = 4, .ammo = 8}, 0, 20);
    Weapon().UseFullClipReload = false;
    Tap("Fire");
    Wait(1.1f);
    EXPECT_EQ(TextOf("AmmoCount"), "2/18");
    Hold("Fire", 0.4f);
    EXPECT_EQ(TextOf("AmmoCount"), "1/18");
    EXPECT_FALSE(Weapon().IsReloading);
}

TEST_F(GunTest, ATapDuringARoundByRoundReloadFiresTheRoundThatIsInOrLetsTheReloadGoOn) {
    StartWithPistol({.accuracy = 100, .reload_speed = 4, .ammo = 8}, 0, 200);
    Weapon().UseFullClipReload = false;
    // A reload only moves rounds from the carried ones to the clip, so this sum falls by a shot
    // and nothing else.
    const auto rounds = [] { return Clip() + Inventory().GetEquipedBulletCount(Weapon().EquipedBullet); };
    // A round goes in every half second; a tap of a tenth comes so long after the reload began.
    for (const float after : {0.1f, 0.55f, 0.6f, 0.7f, 0.8f, 0.9f, 1.0f}) {
        Weapon().SetAmmoInClip(0);
        Tap("Reload");
        Wait(after);
        const int before = rounds();
        const bool fires = Clip() > 0;
        Hold("Fire", 0.1f);
        Wait(0.5f);
        // The flag counts as 1 or 0: a tap costs one round if the clip held any, and none at 0.1
        // seconds, when the clip is still empty. In both cases the reload has to go on until the
        // clip is full.
        EXPECT_EQ(rounds(), before - fires) << after;
        EXPECT_TRUE(Weapon().IsReloading) << after;
        ASSERT_TRUE(WaitUntil([] { return !Weapon().IsReloading; }, 6)) << after;
        EXPECT_EQ(Clip(), 8) << after;
    }
}

// The first tap starts a reload with a single round to load, and the second asks to break it off.
// With 3 more rounds the next reload needs 1.5 seconds. Had the old request been kept, it would
// stop short of 4.
TEST_F(GunTest, APressThatCameTooLateForOneReloadDoesNotBreakOffTheNext) {
    StartWithPistol({.reload_speed = 2, .ammo = 4}, 0, 1);
    Weapon().UseFullClipReload = false;
    Tap("Fire");
    Tap("Fire");
    Wait(1);
    ASSERT_EQ(Clip(), 1);
    Inventory().Model->RestoreEquipedBullets(Weapon().EquipedBullet, 3);
    Tap("Reload");
    Wait(2);
    EXPECT_EQ(Clip(), 4);
}

TEST_F(GunTest, AChangeOfWeaponEndsTheReloadOfTheWeaponThatBeganIt) {
    Wear("GuardVest");
    CarryGun("Magnum", "MagnumLead", 1, 20, 0);
    CarryGun("GuardPistol", "PistolBall", 3, 0, 1);
    StartGame();
    // Kept as a reference, because Weapon() means the pistol after the change.
    auto& magnum = Weapon();
    // Far longer than the test, so only the change of weapon can end this reload.
    Figures(magnum).reload_speed = 60;
    Tap("Reload");
    magnum.SetAmmoInClip(2);
    ASSERT_TRUE(magnum.IsReloading);
    Tap("QuickWeapon1");
    Wait(1);
    EXPECT_FALSE(magnum.IsReloading);
    // The count is saved under the gun that was being reloaded, and the display shows the pistol's
    // own rounds.
    EXPECT_EQ(Store::GetInt("MagnumBulletCount"), 2);
    EXPECT_EQ(TextOf("AmmoCount"), "3/0");
}

TEST_F(GunTest, AGunThatWasNeverLoadedLoadsAndFires) {
    Wear("GuardVest");
    Carry("Magnum");
    // Restored after the gun with no saved type, so it comes back only if the restore goes on past that gun.
    CarryGun("Marksman", "MatchRound", 2, 0, 1);
    StartGame({{"MagnumBulletCount", 0}, {"MagnumLeadInventoryEquipedBulletCount", 2}});
    // The clip is empty, so the first tap only starts the reload; the second fires one of the two
    // rounds.
    Tap("Fire");
    ASSERT_TRUE(WaitUntil([] { return !Weapon().IsReloading; }));
    Tap("Fire");
    Wait(0.1f);
    EXPECT_EQ(TextOf("AmmoCount"), "1/0");
    EXPECT_EQ(Scenes::FindAll<BulletModel>().size(), 1);

    Tap("QuickWeapon1");
    Wait(1);
    EXPECT_EQ(Weapon().Name, "Marksman");
    EXPECT_EQ(TextOf("AmmoCount"), "2/0");
}

TEST_F(GunTest, AThrowHoldsTheTriggerBackForAsLongAsTheFingerStays) {
    CarryStack("FragGrenade", 3);
    StartWithPistol({.accuracy = 100, .tiredness = 50, .ammo = 40});
    // Without recovery the gauge is a running count of the shots that were paid for.
    Display().TirednessReducePower = 0;
    const auto spent = [] { return 40 - Clip(); };
    // Each shot costs two points of the gauge.
    const auto paid = [] { return Display().GetCurrentTiredness() / 2; };
    // Steps until the throw is over and checks in each frame that no shot was fired or paid for.
    // The first step comes before the first check, so that the throw has begun. The wait at the
    // end leaves time for a held trigger to fire. A failed ASSERT leaves only this lambda, not the
    // test.
    const auto waitOutThrow = [this, &spent, &paid] {
        const int before = spent();
        for (Step(); Weapons().View->IsThrowing(); Step()) {
            ASSERT_EQ(spent(), before) << "a shot in the throw";
            ASSERT_FLOAT_EQ(paid(), float(before)) << "tiredness for no shot";
        }
        Wait(0.3f);
    };
    // Lets the last case run out before the clip is filled and the gauge emptied; a late shot
    // would spoil the new count.
    const auto reset = [this] {
        Wait(2);
        Weapon().SetAmmoInClip(40);
        Display().UpdateTiredness(-100);
    };

    // A tap in the throw is not served after it.
    reset();
    Tap("QuickGrenade");
    Wait(0.2f);
    Tap("Fire");
    waitOutThrow();
    Wait(1);
    EXPECT_EQ(spent(), 0);
    EXPECT_EQ(paid(), 0);

    // A finger put down in the throw and kept fires when the hands are free.
    reset();
    Tap("QuickGrenade");
    Wait(0.2f);
    Press("Fire");
    waitOutThrow();
    Release("Fire");
    EXPECT_EQ(spent(), 1);
    EXPECT_FLOAT_EQ(paid(), 1);

    // So does one kept on Fire from before the throw.
    reset();
    Press("Fire");
    Wait(0.1f);
    ASSERT_EQ(spent(), 1);
    Tap("QuickGrenade");
    waitOutThrow();
    Release("Fire");
    EXPECT_EQ(spent(), 2);
    EXPECT_FLOAT_EQ(paid(), 2);
}

// Each case has one round in the air while the gun's ammunition or the gun itself changes, and
// then lets it land. Only with no change may it return to the pool; otherwise it must be
// destroyed. The next shot shows whether the pool was mixed up, by the type and number of its
// bullets. The cases build on each other: the hollow rounds of the second are still loaded in the
// third, where old and new rounds share a type and the old one must go all the same.
TEST_F(GunTest, ARoundInFlightGoesBackOnlyToThePoolThatItCameFrom) {
    Wear("GuardVest");
    CarryGun("GuardPistol", "PistolBall", 9, 0);
    CarryGun("RiotShotgun", "Buckshot", 5, 0, 1);
    StartGame();
    const auto flying = [] { return Scenes::FindAll<BulletModel>(); };
    const auto loadHollow = [] { Weapon().SetAmmoInClip(Weapon().BulletTypes[1], 5); };
    const struct {
        const char* change;
        std::function<void()> make;
        std::string type;
        std::size_t pellets;
    } changes[] = {
        {"none", [] {}, "PistolBall", 1},
        {"other rounds", loadHollow, "PistolHollow", 1},
        {"other rounds, taken up anew",
         [&] {
             loadHollow();
             Weapons().InitializeWeapon(Weapon()).Forget();
         },
         "PistolHollow", 1},
        {"another gun",
         [this] {
             Tap("QuickWeapon1");
             Wait(0.6f);
         },
         "Buckshot", 6},
    };
    for (const auto& c : changes) {
        Weapons().AttackHandler();
        Step();
        ASSERT_EQ(flying().size(), 1) << c.change;
        // It stays in the air until it is told to land.
        const Ref<BulletModel> round = flying().front();
        round->GetObject().Get<Collider>()->SetEnabled(false);
        c.make();
        round->Deactivate();
        Step();

        const int clip = Clip();
        Weapons().AttackHandler();
        Step();
        EXPECT_EQ(Clip(), clip - 1) << c.change;
        ASSERT_EQ(flying().size(), c.pellets) << c.change;
        for (const auto& bullet : flying()) EXPECT_EQ(bullet->Stats->Name, c.type) << c.change;
        // The reference turns empty once its object is destroyed.
        EXPECT_EQ(bool(round), std::string(c.change) == "none") << c.change << ": the round that landed was let go";
        // Clears the air, since the next case expects to find exactly one round.
        for (const auto& bullet : flying()) bullet->Deactivate();
    }
}

TEST_F(GunTest, AShellRisesAndItsBurstHarmsAllAroundTheHeroToo) {
    CarryGun("Launcher", "FragShell", 3, 0);
    StartGame();
    // Enough health all round to survive several bursts, so that harm can be read as a plain
    // difference.
    Stats().CurrentHealth = Stats().MaxHealth = 1e5f;
    const Ref<EnemyPresenter> pair[] = {SpawnDummy({.distance = 7, .health = 1e5f}),
                                        SpawnDummy({.distance = 8, .health = 1e5f})};
    Fire({});
    EXPECT_GT(Scenes::Find<BulletModel>()->GetObject().Position().y, Weapon().ActionPoint->Position().y + 0.3f);
    Wait(1);
    EXPECT_GT(Harm(pair[0]), 0);
    // The zombie behind is harmed as much as the one that was struck: the burst reaches both in
    // full.
    EXPECT_EQ(Harm(pair[1]), Harm(pair[0]));
    EXPECT_EQ(Stats().CurrentHealth, 1e5f);

    const auto adjacent = SpawnDummy({.distance = 1.5f, .health = 1e5f});
    Fire({});
    Wait(1);
    EXPECT_GT(Harm(adjacent), 0);
    EXPECT_EQ(Stats().CurrentHealth, 1e5f) << "a shot at arm's length";

    Remove(adjacent);
    Fire({});
    // The hero is moved next to the target while the shell is in the air. Unlike the shot at arm's
    // length, this burst harms him.
    Hero().SetPosition(pair[0]->GetObject().Position() - Vec2{1.2f, 0});
    Wait(1);
    EXPECT_LT(Stats().CurrentHealth, 1e5f);
}

TEST_F(GunTest, AShellPassesTheDeadAndFliesOnAtAFixedStepPastItsArc) {
    CarryGun("Launcher", "FragShell", 1, 0);
    StartGame();
    const auto dead = SpawnDummy({.distance = 3});
    dead->Model->Stats.Died = true;
    // Only the spread is dictated, which sends the shell straight ahead. The test follows it frame
    // by frame from here.
    Random::Dictate({0});
    Weapons().AttackHandler();
    ASSERT_TRUE(WaitUntil([] { return bool(Scenes::Find<BulletModel>()); }, 1));
    const auto& shell = *Scenes::Find<BulletModel>();
    const Vec2 muzzle = Weapon().ActionPoint->Position();
    float peak = muzzle.y;
    // Runs until the shell has covered the arc's whole width. It must not burst on the dead zombie
    // on its way, and its highest point must be ArcHeight above the muzzle.
    while (std::abs(shell.GetObject().Position().x - muzzle.x) < shell.ArcDistance) {
        peak = std::max(peak, shell.GetObject().Position().y);
        Step();
        ASSERT_TRUE(shell.GetObject().ActiveInHierarchy()) << "it burst";
    }
    EXPECT_NEAR(peak, muzzle.y + shell.ArcHeight, 0.05f);
    EXPECT_EQ(Harm(dead), 0);
    // From here on it would meet the floor.
    shell.GetObject().Get<Collider>()->SetEnabled(false);

    const auto stride = [&](float seconds) {
        const Vec2 before = shell.GetObject().Position();
        StepBy(seconds);
        return shell.GetObject().Position() - before;
    };
    // This stride may still be partly on the arc, so it is not measured.
    stride(1 / 60.0f);
    const Vec2 step = stride(1 / 60.0f);
    // Past the arc the shell keeps moving by the arc's mean speed times 1/60 of a second in every
    // frame.
    EXPECT_NEAR(Length(step), shell.ArcDistance / shell.ArcDuration / 60, 0.01f);
    EXPECT_LT(step.y, 0) << "it was coming down";
    // A frame three times as long moves the shell no further: the stride goes by frames, not by
    // time.
    const Vec2 longer = stride(1 / 20.0f);
    EXPECT_FLOAT_EQ(longer.x, step.x);
    EXPECT_FLOAT_EQ(longer.y, step.y);
}

TEST_F(GunTest, ExhaustionSlowsTheWholeHoldOfAGunThatIsNotAutomatic) {
    StartWithPistol({.accuracy = 100, .ammo = 200});
    Weapon().SetAmmoInClip(200);
    Display().TirednessReducePower = 0;
    // The pace of the attack late in a hold, after the gauge has been emptied in its course.
    const auto paceOfHold = [this](float tiredness) {
        // UpdateTiredness takes a change and not a value, hence the difference.
        Display().UpdateTiredness(tiredness - Display().GetCurrentTiredness());
        Press("Fire");
        Wait(0.2f);
        // The gauge is emptied while the button is still down. A gun that is not automatic keeps
        // the slow pace that it had at the press, whereas an automatic one is back at full pace
        // when it is read a second later.
        Display().UpdateTiredness(-100);
        Wait(1);
        const float pace = Weapons().View->Animator->GetFloat("AttackSpeed");
        Release("Fire");
        Wait(1);
        return pace;
    };
    for (const bool isAuto : {false, true}) {
        Weapon().IsAuto = isAuto;
        const float fresh = paceOfHold(0);
        const float exhausted = paceOfHold(100);
        if (isAuto)
            EXPECT_FLOAT_EQ(exhausted, fresh);
        else
            EXPECT_LT(exhausted, 0.75f * fresh);
    }
    // An empty clip would have brought a reload into the hold and made the paces meaningless.
    EXPECT_GT(Clip(), 0);
}

} // namespace

} // namespace game
