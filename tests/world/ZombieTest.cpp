/*
 * Drives zombies in the running game scene and checks how they chase, strike, fall, rise, break
 * armor and die. SetUp starts the game for each test. The tests then spawn zombies beside the
 * hero, often overwrite some of their stats, act on them through ReceiveDamage, OnExplode or
 * HandleDeath, and let game time pass. Verdicts come from the model's stats, the playing
 * animation, the state machine and the save. Where chance would decide, some tests call
 * Random::Dictate, and it has to come before the spawn, blow or shot that uses the rolls.
 */
#include "engine/animation/Animator.h"
#include "player/items/WeaponItem.h"
#include "player/weapons/WeaponController.h"
#include "world/WorldTest.h"
#include "world/loot/LootContainer.h"
#include "world/spawners/StageBalance.h"
#include "world/zombies/ArmorModule.h"
#include "world/zombies/EnemyStateMachine.h"
#include "world/zombies/HealthThresholdModule.h"

namespace game {
namespace {

using testing::ElementsAre;

class ZombieTest : public WorldTest {
protected:
    void SetUp() override { StartGame(); }

    // Takes the mere presence of the saved health for a hit, so a test that asks more than once
    // has to delete the key in between.
    static bool IsHurt() { return Store::HasKey("PlayerHealth"); }
    static float DistanceToHero(const EnemyPresenter& zombie) {
        return std::abs(zombie.GetObject().Position().x - Hero().Position().x);
    }
};

TEST_F(ZombieTest, EveryKindSeesChasesAndHitsThePlayerFromEitherSide) {
    float side = 1;
    for (const std::string_view kind : StageBalance::KINDS) {
        // The side flips before it is used, so the first kind comes from the left at -4, the
        // second from the right at 4, and so on in turn.
        side = -side;
        // Without this, the blow of the kind before would end the wait below at once.
        Store::DeleteKey("PlayerHealth");
        // Does not go through SpawnZombie, which would hand over the hero as target: here the
        // zombie has to notice him by itself.
        auto& zombie = *SpawnBesideHero(fmt::format("Zombies/{}", kind), 4 * side).Get<EnemyPresenter>();
        zombie.Model->Stats.AttackDamage = 2;

        EXPECT_TRUE(WaitUntil(IsHurt, 6)) << kind;
        // The sign of the scale tells the facing: one that stands to the left of the hero has -1,
        // one to the right has 1.
        EXPECT_EQ(zombie.GetObject().Scale().x, side) << kind;
        EXPECT_EQ(zombie.View->Animator->GetFloat("Walk"), 0) << kind;
        Destroy(zombie.GetObject());
    }
}

TEST_F(ZombieTest, ABlowCanBeDodgedDuringItsWindUp) {
    auto& zombie = SpawnZombie("casual", 3);
    ASSERT_TRUE(WaitUntil([&] { return zombie.View->AnimationIsPlaying("Attack"); }));
    // The zombie came from the right, so going left takes the hero out of reach while the swing is
    // still under way. Once it walks again the swing is over, and a hit would have left its mark
    // in the save.
    WalkTo(Hero().Position().x - 3);
    ASSERT_TRUE(WaitUntil([&] { return zombie.View->AnimationIsPlaying("Walk"); }));
    EXPECT_FALSE(IsHurt());
}

TEST_F(ZombieTest, OneThatReachesFartherThanItSeesSwingsTurnsAndLooksAgain) {
    auto& zombie = SpawnZombie("casual", 1.5f);
    // The hero is 1.5 away: beyond a sight of 1, yet within a reach of 3.
    zombie.Model->Stats.DetectionRange = {1, 5};
    zombie.Model->Stats.AttackRange = 3;
    const EnemyStateMachine& machine = *zombie.EnemyStateMachine;
    // Begins with the state before the first step, so that the opening idle counts as an entry.
    // Later entries are added only on a change, and times keeps the same indexes as states.
    std::vector<const IEnemyState*> states{machine.CurrentState()};
    std::vector<double> times{Time::Now()};
    bool swung = false;
    for (int frame = 0; frame < 60 && states.size() < 4; ++frame) {
        Step();
        swung = swung || zombie.View->Animator->GetBool("Attack");
        if (machine.CurrentState() == states.back()) continue;
        states.push_back(machine.CurrentState());
        times.push_back(Time::Now());
    }
    EnemyStateMachine& expected = *zombie.EnemyStateMachine;
    // States are compared by address, so the last entry must be the very object that the first one
    // was.
    EXPECT_THAT(states, ElementsAre(&expected.IdleState(), &expected.AttackState(), &expected.FlipState(),
                                    &expected.IdleState()));
    EXPECT_TRUE(swung);
    // Stops the test here if a change is missing, because the next line reads times[3].
    ASSERT_EQ(times.size(), 4);
    // The turn lasts 0.2 s. Changes are noticed only at the end of a step, hence the leeway of one
    // frame.
    EXPECT_NEAR(times[3] - times[2], 0.2, 1.0 / 60);
}

TEST_F(ZombieTest, ItWalksUpToATargetThatIsNotThePlayerButNeverSwingsAtIt) {
    auto& zombie = SpawnZombie("casual", 4);
    Step(3);
    // The mark lies on the way to the hero: with the zombie some 4 away from him, it stands at
    // about 2.5.
    Object& mark = Scenes::Create("Mark", zombie.GetObject().Position() - Vec2{1.5f, 0});
    zombie.SetNewTarget(mark);
    bool swung = false;
    for (int frame = 0; frame < 120; ++frame) {
        Step();
        swung = swung || zombie.View->Animator->GetBool("Attack");
    }
    // Arriving at any target leads to the attack state, so the state alone does not prove a swing;
    // the animator's flag does.
    EXPECT_EQ(zombie.EnemyStateMachine->CurrentState(), &zombie.EnemyStateMachine->AttackState());
    EXPECT_FALSE(swung);

    // The counter-check: the same zombie does swing once the hero is its target, so it was the
    // mark that held it back.
    zombie.SetNewTarget(Hero());
    EXPECT_TRUE(WaitUntil([&] { return zombie.View->Animator->GetBool("Attack"); }, 3));
}

TEST_F(ZombieTest, ItsDepthSetsWhereItStandsAndHowItIsSorted) {
    // The greater depth stands higher and gets the lower sorting order.
    for (const auto& [depth, order] : {std::pair(0.7f, -42), std::pair(0.08f, -4)}) {
        // Has to precede the spawn, since the depth is rolled while the zombie is being set up.
        Random::Dictate({depth, depth});
        auto& zombie = SpawnZombie("casual", 10);
        Wait(0.7f);
        EXPECT_EQ(zombie.View->SpriteRenderer->SortingOrder, order);
        EXPECT_NEAR(zombie.GetObject().Position().y, depth, 0.03f);
    }
}

TEST_F(ZombieTest, TheKillChanceDecidesWhetherAFallIsFinal) {
    // The blows below carry a kill chance of 60. A roll of 60 still kills, 60.5 does not, and the
    // armored cop dies even on a roll of 100, so the chance does not spare that kind.
    const struct {
        const char* kind;
        float roll;
        bool dies;
    } cases[] = {{"casual", 60, true}, {"casual", 60.5f, false}, {"cop_armored", 100, true}};
    for (const auto& c : cases) {
        auto& zombie = SpawnZombie(c.kind);
        const int kills = AdminCmds::KillCount();
        Random::Dictate({c.roll});
        // Takes exactly the health that is left. Revived is already set at the fall, long before
        // the zombie gets up, and the bullet collider goes off whether or not the fall is final.
        zombie.ReceiveDamage(zombie.Model->Stats.Health, 60, false);
        EXPECT_EQ(zombie.Model->Stats.Died, c.dies) << c.kind << c.roll;
        EXPECT_EQ(zombie.Model->Stats.Revived, !c.dies);
        EXPECT_EQ(AdminCmds::KillCount() - kills, c.dies ? 1 : 0);
        EXPECT_FALSE(zombie.Model->BulletTriggerCollider->IsEnabled());
    }
}

TEST_F(ZombieTest, AFallenOneRisesWithHalfItsHealthAndDropsForEachFall) {
    auto& zombie = SpawnZombie("casual", 10);
    // A chance of 100 makes the drop certain, so no roll has to be dictated.
    LootableItemInfo row{.Item = Resources::Load<LootableItemCollisionZone>("LootableItems/Keycard"), .Chance = 100};
    zombie.Model->LootContainer = zombie.GetObject().Add<LootContainer>(std::vector{row});
    const auto keycards = [] { return playtest::FindAllNamed("Keycard(Clone)").size(); };
    const auto before = keycards();
    // A reference, so that the health read after the rise is the current one.
    const EnemyStats& stats = zombie.Model->Stats;

    // A kill chance of -1 lies below any roll from 0 up, so this fall cannot be final.
    zombie.ReceiveDamage(1e6f, -1, false);
    Wait(stats.ReviveDelay - 0.1f);
    EXPECT_TRUE(zombie.View->AnimationIsPlaying("Death"));
    // The waits add up to 0.1 s short of the whole rise, where it must still be getting up and be
    // closed to bullets. The 0.3 s that follow lead 0.2 s past the end.
    Wait(stats.ReviveTime + stats.ReviveStayTime);
    EXPECT_TRUE(zombie.View->AnimationIsPlaying("Raise"));
    EXPECT_FALSE(zombie.Model->BulletTriggerCollider->IsEnabled());
    Wait(0.3f);
    EXPECT_TRUE(zombie.View->AnimationIsPlaying("Walk"));
    EXPECT_TRUE(zombie.Model->BulletTriggerCollider->IsEnabled());
    EXPECT_EQ(stats.Health, zombie.Model->MaxHealth / 2);

    // The first blow ends the second life, and the next one hits a corpse. Two keycards therefore
    // mean one for each fall and none for the corpse, and the single kill shows that the fall it
    // rose from was not counted.
    zombie.ReceiveDamage(1e6f, 100, false);
    zombie.ReceiveDamage(1e6f, 100, false);
    EXPECT_EQ(keycards() - before, 2);
    EXPECT_EQ(AdminCmds::KillCount(), 1);
}

TEST_F(ZombieTest, ARiseTakesAsLongAfterASwingAsWithout) {
    MakeHeroTough();
    for (const char* kind : {"bully", "decayed"}) {
        for (const bool swings : {false, true}) {
            // From 2 away it soon strikes, while from 12 it is still on its way when the blow
            // falls.
            auto& zombie = SpawnZombie(kind, swings ? 2 : 12);
            if (swings) ASSERT_TRUE(WaitUntil([&] { return zombie.View->AnimationIsPlaying("Attack"); })) << kind;
            Wait(2);
            const EnemyStats stats = zombie.Model->Stats;
            // The bullet collider is off from the fall to the end of the rise, so it serves as the
            // sign of lying down.
            const auto down = [&] { return !zombie.Model->BulletTriggerCollider->IsEnabled(); };
            zombie.ReceiveDamage(1e6f, -1, false);
            // The rise clip lasts a second at its own pace.
            Wait(stats.ReviveDelay + stats.ReviveTime + stats.ReviveStayTime - 0.1f);
            // Still down 0.1 s before the reckoned end and up 0.1 s after it: a swing beforehand
            // may not shift the end by more than that.
            EXPECT_TRUE(down()) << kind << swings;
            Wait(0.2f);
            EXPECT_FALSE(down()) << kind << swings;
            Destroy(zombie.GetObject());
        }
    }
}

TEST_F(ZombieTest, AnArmorBreakHoldsTheZombieStillForItsOwnLengthAfterASwingToo) {
    MakeHeroTough();
    // Read from the game's data, so that the blow below uses up the armor exactly, whatever the
    // balance says.
    const float armor = Data::Load("data/zombies.json")["cop_armored"]["armor"]["health"].Float();
    auto& zombie = SpawnZombie("cop_armored", 2);
    ASSERT_TRUE(WaitUntil([&] { return zombie.View->AnimationIsPlaying("Attack"); }));
    Wait(1.5f);
    // Moves the hero past the zombie, from 2 on its left to some 6 on its right, so that it has a
    // way to walk before and after the break.
    Hero().SetPosition(Hero().Position() + Vec2{8, 0});
    ASSERT_TRUE(WaitUntil([&] { return zombie.View->AnimationIsPlaying("Walk"); }));

    zombie.ReceiveDamage(armor, 100, false);
    const float x = zombie.GetObject().Position().x;
    // The clip lasts 0.9 s, and the new look comes 0.3 s after it.
    Wait(1.15f);
    // Exact equality is meant: it may not creep at all. At 1.15 s the old look still holds,
    // because the change is due at 0.9 + 0.3 = 1.2 s; the next check comes at 1.25 s.
    EXPECT_EQ(zombie.GetObject().Position().x, x);
    EXPECT_EQ(zombie.View->Animator->Controller()->Name, "cop_armored");
    Wait(0.1f);
    EXPECT_EQ(zombie.View->Animator->Controller()->Name, "cop_armored_broken");
    Wait(0.5f);
    EXPECT_NE(zombie.GetObject().Position().x, x) << "it walks on";
}

TEST_F(ZombieTest, TheShareOfHealthThatABlastTakesPicksTheDeath) {
    const struct {
        float damage;
        // With a health of 100 the damage reads as a percentage. Below 50 nothing happens, 50 to
        // 100 gives the somersault, above 100 up to 200 the smash, and more than 200 the
        // explosion. Each bound is tried from both sides.
        const char* state;
    } cases[] = {{49, "Idle"},         {50, "sault"},        {100, "sault"},
                 {101, "ZombieSmash"}, {200, "ZombieSmash"}, {201, "Explosion"}};
    for (const auto& c : cases) {
        auto& zombie = SpawnZombie("casual");
        zombie.Model->Stats.Health = 100;
        zombie.OnExplode(c.damage, 100, {0, 0}, false);
        EXPECT_TRUE(zombie.View->AnimationIsPlaying(c.state)) << c.damage;
        EXPECT_EQ(zombie.Model->Stats.Died, c.damage >= 50);
    }

    auto& unaware = SpawnZombie("casual");
    // A zombie without a target takes no harm from a blast, however strong.
    unaware.SetNewTarget(nullptr);
    unaware.OnExplode(1e6f, 100, {0, 0}, false);
    EXPECT_FALSE(unaware.Model->Stats.Died);
}

TEST_F(ZombieTest, AThrownGrenadeDealsEachOfTheViolentDeaths) {
    const float damage = Data::Load("data/items/explosions.json")["FragGrenade"]["damage"].Float();
    for (const auto& [share, death] : {std::pair(0.75f, "sault"), {1.5f, "ZombieSmash"}, {3.0f, "Explosion"}}) {
        // The last throw left the quick bar empty, and the save says so.
        StartGame({{"FragGrenadeBuyed", 1}, {"FragGrenadeEquiped", 1}, {"SavedOuterGrenade", "FragGrenade"}});
        auto& zombie = SpawnZombie("decayed", 7);
        // Fits the health to the grenade instead of the reverse. Were the damage 90, the shares
        // would give 120, 60 and 30, and so one case in each band of the blast test above.
        zombie.Model->Stats.Health = damage / share;
        Tap("QuickGrenade");
        ASSERT_TRUE(WaitUntil([&] { return zombie.Model->Stats.Died; }, 4));
        EXPECT_TRUE(zombie.View->AnimationIsPlaying(death));
    }
}

TEST_F(ZombieTest, ADeathThatRunsOnIntoAnotherIsStillOneDeath) {
    const struct {
        const char *kind, *first, *last;
    } cases[] = {{"robo", "ZombieSmash", "Explosion"},
                 {"cyber_glitch", "sault", "ZombieSmash"},
                 {"cyber_glitch", "Explosion", "Death"}};
    for (const auto& c : cases) {
        auto& zombie = SpawnZombie(c.kind);
        // Goes straight to the named death, past health and kill chance. The later clip must
        // follow by itself while the machine stays in its dead state.
        zombie.HandleDeath(c.first);
        Wait(6);
        EXPECT_TRUE(zombie.View->AnimationIsPlaying(c.last)) << c.kind << ' ' << c.first;
        EXPECT_EQ(zombie.EnemyStateMachine->CurrentState(), &zombie.EnemyStateMachine->DeadState());
    }
}

TEST_F(ZombieTest, ASomersaultCarriesItAwayFromTheBlastButNotThroughAWall) {
    const auto landing = [&](float x) {
        auto& zombie = SpawnZombie("casual", x - Hero().Position().x);
        // The blast is one to the right, so it throws the zombie left. Damage equal to the health
        // is a share of 100 percent, which picks the somersault.
        zombie.OnExplode(zombie.Model->Stats.Health, 100, {x + 1, 0}, false);
        Wait(1.2f);
        return zombie.GetObject().Position().x;
    };
    // In the open it flies more than 2. Starting at 2 it gets less than 1 far, because the wall is
    // in the way.
    EXPECT_LT(landing(24), 22);
    EXPECT_GT(landing(2), 1);
}

TEST_F(ZombieTest, AStunAndAKnockBackHoldItOffUntilTheFirstStunEnds) {
    auto& zombie = SpawnZombie("casual", 8);
    zombie.Model->Stats.StunDuration = 2;
    Wait(0.5f);
    const float distance = DistanceToHero(zombie);
    zombie.ReceiveDamage(1, 100, true);
    // Pushes to the right, which is away from the hero, since the zombie was spawned on that side.
    zombie.Knockback({1, 0}, 10);
    Wait(1);
    EXPECT_TRUE(zombie.View->AnimationIsPlaying("Stun"));
    EXPECT_GT(DistanceToHero(zombie), distance + 0.2f);

    // Comes about 1 s into a stun of 2 s. At 1.9 s it is still stunned and at 2.2 s it walks,
    // whereas a stun begun anew would have lasted until 3 s.
    zombie.ReceiveDamage(1, 100, true);
    Wait(0.9f);
    EXPECT_TRUE(zombie.Model->Stunned());
    Wait(0.3f);
    EXPECT_TRUE(zombie.View->AnimationIsPlaying("Walk"));
}

TEST_F(ZombieTest, NoStunBringsBackOneThatIsDeadForGood) {
    // Covers both orders: a stun that is running when death comes, and one that strikes a corpse.
    for (const bool stunFirst : {true, false}) {
        auto& zombie = SpawnZombie("casual");
        if (stunFirst) zombie.ReceiveDamage(1, 100, true);
        zombie.HandleDeath("ZombieSmash");
        if (!stunFirst) zombie.ReceiveDamage(1, 100, true);
        Wait(3);
        EXPECT_TRUE(zombie.View->AnimationIsPlaying("ZombieSmash")) << stunFirst;
        EXPECT_EQ(zombie.EnemyStateMachine->CurrentState(), &zombie.EnemyStateMachine->DeadState());
    }
}

TEST_F(ZombieTest, OneThatIsKilledWhileItLiesOrRisesStaysDead) {
    for (const bool rising : {false, true}) {
        auto& zombie = SpawnZombie("casual");
        zombie.ReceiveDamage(1e6f, -1, false);
        // Without this wait the final death meets it lying down; with it, 0.2 s into the rise. The
        // assertion below makes sure of which.
        if (rising) Wait(zombie.Model->Stats.ReviveDelay + 0.2f);
        ASSERT_EQ(zombie.View->AnimationIsPlaying("Raise"), rising);
        zombie.HandleDeath("Explosion");
        // Gives a rise left over from the first fall time to show itself.
        Wait(10);
        EXPECT_TRUE(zombie.Model->Stats.Died) << rising;
        EXPECT_TRUE(zombie.View->AnimationIsPlaying("Explosion")) << rising;
        EXPECT_FALSE(zombie.Model->BulletTriggerCollider->IsEnabled()) << rising;
    }
}

TEST_F(ZombieTest, ArmorCountsOnceBreaksAndIsWholeInTheNextLife) {
    const Data kind = Data::Load("data/zombies.json")["cop_armored"];
    const float armor = kind["armor"]["health"].Float();
    auto& zombie = SpawnZombie("cop_armored", 12);
    const auto look = [&] { return zombie.View->Animator->Controller()->Name; };

    for (int life = 0; life < 3; ++life) {
        // The armor is added to the health once. If a new life added it on top of the last sum,
        // the second round would fail here.
        EXPECT_EQ(zombie.Model->Stats.Health, kind["health"].Float() + armor);
        EXPECT_EQ(zombie.Model->Stats.DamageResistance,
                  kind["resistance"].Float(0) + kind["armor"]["resistance"].Float(0));
        EXPECT_EQ(look(), "cop_armored");
        // Leaves one point of armor. The blow asks for a stun, but none takes hold while the armor
        // lasts.
        zombie.ReceiveDamage(armor - 1, 100, true);
        EXPECT_FALSE(zombie.Model->Stunned());

        zombie.ReceiveDamage(1, 100, true);
        EXPECT_TRUE(zombie.View->AnimationIsPlaying("ArmorBreak"));
        Wait(1.4f);
        EXPECT_EQ(look(), "cop_armored_broken");
        EXPECT_TRUE(zombie.Model->CanBeStunned);

        // Switching the object off and on begins a new life, which has to bring back health,
        // resistance, look and armor.
        zombie.GetObject().SetActive(false);
        zombie.GetObject().SetActive(true);
    }
}

TEST_F(ZombieTest, ThresholdsFireOnceEachInTheirOrder) {
    auto& zombie = SpawnZombie("casual");
    auto& thresholds = zombie.GetObject().Add<HealthThresholdModule>(zombie);
    zombie.EnemyStateMachine->behaviorModules.emplace_back(thresholds);
    std::string fired;
    // Deliberately unsorted, with two events at the same share.
    for (const auto& event :
         {std::pair(0.25f, 'a'), std::pair(0.5f, 'b'), std::pair(0.5f, 'c'), std::pair(0.1f, 'd')}) {
        thresholds.ThresholdEvents.push_back({.ThresholdPercent = event.first});
        thresholds.ThresholdEvents.back().Action.Subscribe([&fired, name = event.second] { fired += name; });
    }
    zombie.Model->Stats.Health = 100;
    thresholds.Initialize();

    // Leaves 51, 25, 24 and then less than nothing. At 25 both a and b are due, the bound
    // included, and they fire in the order of the list, not by share. c has the same share as b
    // and stays silent, and d fires even though its blow kills.
    for (const auto& [damage, expected] :
         {std::pair(49, ""), std::pair(26, "ab"), std::pair(1, "ab"), std::pair(99, "abd")}) {
        zombie.ReceiveDamage(float(damage), 100, false);
        EXPECT_EQ(fired, expected);
    }
}

TEST_F(ZombieTest, AShotAtPointBlankHitsEveryKindAtEitherDepth) {
    StartGame({{"MarksmanBuyed", "Marksman"},
               {"MarksmanEquiped", "Marksman"},
               {"0SavedInventorySlot", "Marksman"},
               {"MarksmanBulletName", "MatchRound"},
               {"MarksmanBulletCount", 1}});
    for (const std::string_view kind : StageBalance::KINDS) {
        for (const float depth : {0.08f, 0.7f}) {
            Random::Dictate({depth, depth});
            auto& zombie = SpawnZombie(std::string(kind), 0.8f);
            // So much health outlasts the shot, and the loss still shows: floats of this size lie
            // 0.0625 apart.
            zombie.Model->Stats.Health = zombie.Model->MaxHealth = 1e6f;
            zombie.Model->Stats.AttackDamage = 1;
            Wait(0.4f);
            // Fills the clip anew for each round, so that no shot depends on the ones before.
            First<WeaponController>().Weapon->SetAmmoInClip(2);
            Random::Dictate({0, 0, 0});
            Tap("Fire");
            EXPECT_TRUE(WaitUntil([&] { return zombie.Model->Stats.Health < 1e6f; }, 2)) << kind << depth;
            Destroy(zombie.GetObject());
            Wait(2);
        }
    }
}

} // namespace

} // namespace game
