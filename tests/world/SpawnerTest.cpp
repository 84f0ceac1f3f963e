/*
 * Checks when zombie spawners start, what they draw from their balance tables, and when they stop.
 * Make builds a spawner from inline table rows and gives it a fresh pool object; Kinds and KillOne
 * then read and kill through that pool. Dictated random numbers decide the rolls, and a spawner is
 * set off either by moving the hero onto it at x 5 or by calling ActivateAsync.
 */
#include "engine/physics/Physics.h"
#include "world/WorldTest.h"
#include "world/spawners/EnemySpawnerCollisionZone.h"
#include "world/spawners/InfinityZombieSpawner.h"
#include "world/spawners/InstantZombieSpawner.h"

namespace game {
namespace {

using testing::ElementsAre;

class SpawnerTest : public WorldTest {
protected:
    void SetUp() override { StartGame(); }

    /// A spawner a little to the hero's left, with these rows. Its zombies are its only children.
    template <class Kind, class... Args>
    Kind& Make(std::string_view rows, Args... args) {
        SpawnerSettings settings{.jsonFile = Data::Parse(fmt::format(R"({{"stage_balance": [{}]}})", rows), "table"),
                                 .parentObject = _zombies = Scenes::Create("Pool")};
        // Only these three kinds have a template. Rows that name another, such as "robo", test
        // what happens to a kind that can't be made.
        for (const char* kind : {"Zombies/girl", "Zombies/casual", "Zombies/decayed"})
            settings.zombieTemplates.push_back(Resources::Load<EnemyPresenter>(kind));
        Object& spawner = Scenes::Build("TestSpawner", [&](Object& object) {
            object.SetPosition({5, 0});
            object.SetLayer(Physics::LayerNamed("Trigger"));
            object.Add<Collider>(ColliderSettings{.trigger = true});
            object.Add<EnemySpawnerCollisionZone>();
            object.Add<Kind>(settings, args...);
        });
        return *spawner.Get<Kind>();
    }

    // Lists names in child order. With idleToo it includes pooled zombies that are not active yet.
    std::vector<std::string> Kinds(bool idleToo = false) const {
        std::vector<std::string> kinds;
        for (const auto& zombie : _zombies->GetAllInChildren<EnemyPresenter>(idleToo))
            kinds.push_back(zombie->Model->Stats.Name);
        return kinds;
    }
    /// Returns the seconds until the body is cleared away.
    float KillOne() {
        for (const auto& zombie : _zombies->GetAllInChildren<EnemyPresenter>()) {
            // A body stays in the pool for a while, so the dead are passed over; two calls in a
            // row kill two different zombies. With nobody left alive the result is 0.
            if (zombie->Model->Stats.Died) continue;
            zombie->HandleDeath("Death");
            return zombie->Model->Stats.ReviveTime + zombie->Model->Stats.ReviveDelay;
        }
        return 0;
    }

    Ref<Object> _zombies;
};

TEST_F(SpawnerTest, ABatchComesAtTheFirstContactAndSwitchesItsSpawnerOffWhenItIsGone) {
    auto& spawner =
        Make<InstantZombieSpawner>(R"({"stage": 1, "girl": 9}, {"stage": 1, "girl": 1, "casual": 2, "robo": 5})");
    Step(5);
    EXPECT_THAT(Kinds(), ElementsAre());
    // The hero enters, leaves, enters and leaves again. The second contact must not bring a second
    // batch.
    for (const float x : {5, 28, 5, 28}) {
        Hero().SetPosition({x, 0});
        Step(6);
    }
    // The later row for floor 1 replaces the earlier one, so there is 1 girl and not 9, and "robo"
    // adds nothing for want of a template.
    EXPECT_THAT(Kinds(), ElementsAre("Casual", "Casual", "Girl"));

    Wait(std::max(KillOne(), KillOne()) + 0.1f);
    EXPECT_EQ(spawner.CurrentSpawnCount, 1);
    EXPECT_TRUE(spawner.GetObject().ActiveSelf());
    Wait(KillOne() + 0.1f);
    EXPECT_FALSE(spawner.GetObject().ActiveSelf());
    EXPECT_THAT(Kinds(), ElementsAre());
}

TEST_F(SpawnerTest, OneThatFailedToPrepareIsSwitchedOffAtTheFirstContact) {
    auto& spawner = Make<InstantZombieSpawner>(R"({"stage": 1, "girl": 1})");
    Step(5);
    // Set only after the first steps, so that the spawner's own preparation can't turn it back to
    // true.
    spawner.HasInitialized = false;
    Hero().SetPosition({5, 0});
    Step(6);
    EXPECT_FALSE(spawner.GetObject().ActiveSelf());
    EXPECT_THAT(Kinds(), ElementsAre());
}

TEST_F(SpawnerTest, ARoomsChanceAndBatchGrowWithTheFloor) {
    const struct {
        int stage;
        float roll;
        std::size_t placed;
    } cases[] = {{1, 30, 1}, {1, 31, 0}, {6, 35, 2}, {29, 0, 5}, {100, 95, 6}, {100, 96, 0}};
    for (const auto& c : cases) {
        Store::SetInt("Stage", c.stage);
        auto& spawner = Make<InstantZombieSpawner>(fmt::format(R"({{"stage": {}, "casual": 2}})", c.stage), true);
        Random::Dictate({c.roll});
        spawner.ActivateAsync();
        Wait(0.2f);
        EXPECT_EQ(Kinds().size(), c.placed) << c.stage << " " << c.roll;
        EXPECT_EQ(spawner.GetObject().ActiveSelf(), c.placed > 0);
    }
}

TEST_F(SpawnerTest, AnEndlessPoolSharesItsLimitAmongTheKindsThatHaveAChance) {
    Make<InfinityZombieSpawner>(R"({"stage": 1, "girl": 5, "decayed": 5, "limit": 3})");
    // The pool is filled before anything spawns, hence the idle ones are counted. Three places are
    // dealt out in turn between two kinds, so the first gets the odd one.
    EXPECT_THAT(Kinds(true), ElementsAre("Girl", "Decayed", "Girl"));
    Make<InfinityZombieSpawner>(R"({"stage": 1, "girl": 5, "decayed": 5, "limit": 1})", true, 2);
    EXPECT_THAT(Kinds(true), ElementsAre("Girl", "Girl", "Decayed", "Decayed"));
}

TEST_F(SpawnerTest, AnEndlessSpawnerRollsEachTurnKeepsItsLimitAndReplacesTheDead) {
    auto& spawner =
        Make<InfinityZombieSpawner>(R"({"stage": 1, "girl": 40, "decayed": 100, "limit": 1, "spawn_time": 3})");
    // Keeps the hero off the trigger, so that only the call below starts the spawner and its
    // timing is known.
    Hero().SetPosition({28, 0});
    // 41 just misses the girl's 40 and falls to the decayed, whose chance is 100. The later roll
    // of 40 just hits the girl.
    Random::Dictate({41});
    spawner.ActivateAsync();
    Wait(0.9f);
    EXPECT_THAT(Kinds(), ElementsAre());
    Wait(0.2f);
    EXPECT_THAT(Kinds(), ElementsAre("Decayed"));
    Wait(7);
    EXPECT_EQ(spawner.CurrentSpawnCount, 1);

    // Stops a tenth of a second before the body goes: until then it still holds the only place.
    // The new roll must be dictated before that place is free.
    Wait(KillOne() - 0.1f);
    Random::Dictate({40});
    EXPECT_THAT(Kinds(), ElementsAre("Decayed"));
    Wait(0.2f);
    EXPECT_THAT(Kinds(), ElementsAre("Girl"));

    spawner.GetObject().SetActive(false);
    Step();
    // Switching the spawner off must empty its pool, idle zombies included, and end the pending
    // wait with a logged cancellation.
    EXPECT_THAT(Kinds(true), ElementsAre());
    EXPECT_TRUE(Logged("Отмена операции"));
}

TEST_F(SpawnerTest, AWaitOfNoTimeStillLastsAFrame) {
    auto& spawner = Make<InfinityZombieSpawner>(R"({"stage": 1, "decayed": 1, "limit": 3})", false);
    spawner.ActivateAsync();
    // The row gives no spawn time. The first zombie comes within the call itself and the next a
    // frame later; without that pause all three would come at once.
    EXPECT_EQ(spawner.CurrentSpawnCount, 1);
    Step();
    EXPECT_EQ(spawner.CurrentSpawnCount, 2);
}

TEST_F(SpawnerTest, AnAccurateSpawnRedrawsButSettlesForTheCentre) {
    auto& area = Scenes::Create("Area", {10, 3})
                     .Add<Collider>(ColliderSettings{.shape = Shape::Circle, .size = {2, 2}, .trigger = true});
    auto& spawner = Scenes::Create("Dormant");
    spawner.SetActive(false);
    auto& accurate =
        spawner.Add<InstantZombieSpawner>(SpawnerSettings{.accurateRandomSpawn = true, .areaCollider = area});
    Step();

    // The circle has its centre at (10, 3) and lies in a box from (9, 2) to (11, 4). The first
    // draw is the box's corner, about 1.41 from the centre and outside the circle, so the second
    // pair is taken.
    Random::Dictate({9, 2, 10.5f, 3});
    EXPECT_EQ(accurate.GetRandomSpawnPosition(), Vec2(10.5f, 3));
    // With the collider off no draw can land inside, so the search has to give up and return the
    // centre.
    area.SetEnabled(false);
    EXPECT_EQ(accurate.GetRandomSpawnPosition(), Vec2(10, 3));
}

TEST_F(SpawnerTest, BadTablesCostErrorLinesAndNotTheGame) {
    // Errors are announced before the code that raises them runs. A missing row still counts as
    // prepared, but the spawner is switched off at contact.
    ExpectError("no row for floor 1");
    auto& rowless = Make<InstantZombieSpawner>(R"({"stage": 2, "casual": 1})");
    Hero().SetPosition({5, 0});
    Step(4);
    EXPECT_TRUE(Logged("успешно проинициализирован"));
    EXPECT_FALSE(rowless.GetObject().ActiveSelf());

    ExpectError("Нет доступных типов зомби для спавна!");
    ExpectError("[InfinitySpawnAsync]: — Ошибка: ");
    // The kind has a chance but no template, which leaves nothing to choose from.
    Make<InfinityZombieSpawner>(R"({"stage": 1, "robo": 50, "limit": 1})");
    Step(4);
}

} // namespace

} // namespace game
