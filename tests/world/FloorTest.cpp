/*
 * Generates floors in a bare scene and checks their order of corridors, their links, the player's
 * start and whether the end lift can be reached without a keycard. SetUp registers how the scene
 * is built; Generate then stores a change to the generator's settings, loads the scene again so
 * that the change is applied, dictates the random rolls and steps until corridors exist. Layout
 * turns the result into a short string, and CanBeClimbed searches it like a player on foot.
 */
#include "engine/base/Random.h"
#include "scenes/world/Tower.h"
#include "support/GameTest.h"
#include "world/floors/LevelGenerator.h"
#include "world/floors/PortalConnectionsVisualizer.h"
#include "world/floors/Room.h"
#include "world/portals/CorridorPortal.h"
#include "world/portals/Door.h"
#include "world/portals/LiftPortal.h"

namespace game {
namespace {

/// Generates floors with no hero, screens or services.
class FloorTest : public GameTest {
protected:
    using Change = std::function<void(LevelGenerator&)>;

    void SetUp() override {
        // This runs again at each load, so it reads the change from the member at that moment.
        // StandIn takes the player's place and is what gets moved to the spawn point.
        StartIn([this](Container&) {
            LevelGenerator& generator = BuildFloors(Scenes::Create("StandIn"));
            if (_change) _change(generator);
        });
    }

    LevelGenerator& Generate(int stage, const Change& change = {}, std::initializer_list<float> rolls = {}) {
        _change = change;
        Store::SetInt("Stage", stage);
        Scenes::LoadNow("Trial");
        // Dictated after the load and before the first step, so the floor's generation is what
        // uses these rolls up.
        Random::Dictate(rolls);
        auto& generator = First<LevelGenerator>();
        // The floor is not there right after the load. The limit of three frames lets a generator
        // that places nothing come back too, with the empty layout that the test of bad settings
        // expects.
        for (int frame = 0; frame < 3 && generator.GetLevelContainer().ChildCount() == 0; ++frame) Step();
        return generator;
    }

    /// In the order of placing: 'S' for a starting corridor, 'm' for another main one, 'k' for a side corridor.
    static std::string Layout(LevelGenerator& generator) {
        std::string layout;
        // A starting corridor counts as 'S' even if it is closed as well.
        for (const auto& corridor : generator.GetLevelContainer().GetAllInChildren<Corridor>())
            layout += corridor->IsStartingCorridor ? 'S' : corridor->IsClosedCorridor ? 'k' : 'm';
        return layout;
    }

    /// Whether a player with no keycard gets from the shop to an open lift that leads back to it.
    static bool CanBeClimbed(LevelGenerator& generator) {
        const auto rooms = Scenes::FindAll<Room>();
        const auto portals = Scenes::FindAll<Portal>();
        const auto doors = Scenes::FindAll<Door>();
        // Two points are joined if one room holds both and no door that needs a key stands in the
        // strip between them. The strip is widened in height alone, because a door's own position
        // may lie lower than the lift's, as in the test of a locked door below.
        const auto canWalk = [&](Vec2 from, Vec2 to) {
            const Rect way = Rect{from, from}.Joined({to, to}).Grown({0, 3});
            const auto holdsBoth = [&](const Ref<Room>& room) {
                return room->Bounds().Contains(from) && room->Bounds().Contains(to);
            };
            const auto blocks = [&](const Ref<Door>& door) {
                return door->NeedKey && way.Contains(door->GetObject().Position());
            };
            return std::any_of(rooms.begin(), rooms.end(), holdsBoth) &&
                   std::none_of(doors.begin(), doors.end(), blocks);
        };

        std::vector<Ref<Portal>> arrivals{generator.ShopObject->LevelLift->GetPortalTarget()};
        // The list grows while it is walked, so it is indexed: adding to a vector can invalidate
        // iterators. Starting where the shop's lift arrives, each place adds the targets of the
        // portals within reach.
        for (std::size_t i = 0; i < arrivals.size(); ++i) {
            for (const auto& portal : portals) {
                if (!canWalk(arrivals[i]->GetObject().Position(), portal->GetObject().Position())) continue;
                if (const auto locked = portal.As<CorridorPortal>(); locked && locked->NeedKey) continue;
                const auto target = portal->GetPortalTarget();
                // The search ends at the first portal found that leads back to the shop, and its
                // being open is the answer.
                if (target == generator.ShopObject->ShopLift) return portal.As<LiftPortal>()->Open;
                // Other lifts are not followed, and a target already listed is not added again, so
                // portals that lead back and forth cannot keep the search going.
                if (!target.As<LiftPortal>() && std::count(arrivals.begin(), arrivals.end(), target) == 0)
                    arrivals.push_back(target);
            }
        }
        return false;
    }

    /// Leaves the prison theme one starting, one plain and one side template.
    static Change Only(const CorridorSpawnConfig& config) {
        // The settings are captured by value because the change is stored and called later, when
        // the scene is built.
        return [config](LevelGenerator& generator) {
            generator.SpawnConfigs = {config, {.MinStage = 1, .MaxStage = 100}};
            auto& templates = generator.PrisonCorridorTemplates;
            std::set<int> kinds;
            std::erase_if(templates, [&](const Ref<Corridor>& c) {
                // Gives plain corridors 0, side ones 1 and starting ones 2. Inserting a number
                // that is already there fails, which marks the template for removal.
                return !kinds.insert(2 * c->IsStartingCorridor + c->IsClosedCorridor).second;
            });
        };
    }

private:
    // Empty during SetUp's own load, and replaced by each call of Generate.
    Change _change;
};

TEST_F(FloorTest, TheThemesTakeTurns) {
    using enum CorridorType;
    // Four themes in rotation: floor 5 is back at the first, and floor 100, with 99 floors before
    // it, is at the fourth.
    for (const auto& [stage, theme] :
         {std::pair(1, Prison), {2, WalkPrison}, {3, Tech}, {4, Slum}, {5, Prison}, {100, Slum}})
        EXPECT_EQ(Generate(stage).LevelType(), theme) << stage;
}

TEST_F(FloorTest, EachVisitBuildsTheFloorAnew) {
    std::set<std::string> floors;
    for (int visit = 0; visit < 4; ++visit) {
        std::string corridors;
        for (const auto& corridor : Generate(3).GetLevelContainer().GetAllInChildren<Corridor>())
            corridors += corridor->GetObject().Name + " ";
        floors.insert(corridors);
    }
    // Two visits may happen to match, so it is enough that the four are not all the same.
    EXPECT_GT(floors.size(), 1u);
}

TEST_F(FloorTest, TheSettingsAndTheRollsShapeTheFloor) {
    const auto config = [](int leastSide, int mostSide, float sideChance, int more, float chance) {
        // The two ones limit the settings to floor 1, and passing the same number twice fixes how
        // many further main corridors are asked for.
        return Only({1, 1, leastSide, mostSide, sideChance, more, more, chance});
    };
    EXPECT_EQ(Layout(Generate(1, config(0, 0, 0, 2, 1))), "Smm");
    // The least number of side corridors is met even with a chance of 0.
    EXPECT_EQ(Layout(Generate(1, config(1, 1, 0, 2, 1))), "Skmm");
    // With a pool of one, only one is mandatory, and the first failed roll ends the floor.
    EXPECT_EQ(Layout(Generate(1, config(0, 0, 0, 4, 0.5f), {0, 0, 0, 4, 0, 0.5f, 0, 0.51f})), "Smm");
    // A chosen keycard portal still has to pass its chance.
    EXPECT_EQ(Layout(Generate(1, config(0, 1, 0.5f, 0, 0), {0, 1, 0, 0.5f, 0})), "Sk");
    // The last roll is held against the chance of 0.5: 0.5 itself passes above, 0.51 does not.
    EXPECT_EQ(Layout(Generate(1, config(0, 1, 0.5f, 0, 0), {0, 1, 0, 0.51f})), "S");
}

TEST_F(FloorTest, TheNumberOfFurtherMainCorridorsReachesBothBoundsAndNeverPassesThem) {
    for (const auto& [least, most] : {std::pair(0, 2), {2, 4}}) {
        std::set<long> counts;
        for (int floor = 0; floor < 40; ++floor) {
            // With a chance of 1 no corridor is lost to a failed roll, so the count depends on the
            // number drawn between the bounds. For 0 to 2 the set has to be exactly 0, 1 and 2.
            const std::string layout = Layout(Generate(1, Only({1, 1, 0, 0, 0, least, most, 1})));
            counts.insert(std::count(layout.begin(), layout.end(), 'm'));
        }
        std::set<long> expected;
        for (int count = least; count <= most; ++count) expected.insert(count);
        EXPECT_EQ(counts, expected) << least << " to " << most;
    }
}

TEST_F(FloorTest, TheEndLiftTakesThePlaceOfTheLastPortalAndAllLinksAreListedOnce) {
    LevelGenerator& generator = Generate(1, Only({1, 1, 1, 1, 0, 1, 1, 0}));
    // Corridors are listed in the order of placing, so the last one is the end of the main way.
    // Its portal is switched off, and the end lift stands 0.6 below that spot.
    const Object& end =
        generator.GetLevelContainer().GetAllInChildren<Corridor>().back()->EndCorridorPortal->GetObject();
    EXPECT_FALSE(end.ActiveSelf());
    EXPECT_NEAR(Distance(FindNamed("EndLift").Position(), end.Position() - Vec2{0, 0.6f}), 0, 1e-3f);

    using Type = PortalConnectionsVisualizer::ConnectionType;
    // A multiset keeps repeats, so a link listed twice would show. It also sorts by the enum's
    // values, which is the order expected below.
    std::multiset<Type> types;
    for (const auto& link : First<PortalConnectionsVisualizer>().Connections())
        if (link.Type != Type::Normal) types.insert(link.Type);
    EXPECT_THAT(types, testing::ElementsAre(Type::Closed, Type::StartEnd, Type::Lift, Type::Lift));
}

TEST_F(FloorTest, ThePlayerStartsAtTheFirstActiveSpawnPointWhateverTheCaseOfItsName) {
    LevelGenerator& generator = Generate(1, [](LevelGenerator& generator) {
        Object& shop = generator.ShopObject->GetObject();
        for (const auto& child : shop.Children())
            if (child->Name == "SpawnPoint") child->SetActive(false);
        // The nested point lies at 9 + 2 = 11 from the shop, and has to win over the later one at
        // 20 that is a direct child.
        shop.AddChild("Corner", {9, 0}).AddChild("left_SPAWNPOINT", {2, 0});
        shop.AddChild("spawnpoint-later", {20, 0});
    });
    EXPECT_NEAR(FindNamed("StandIn").Position().x, generator.ShopObject->GetObject().Position().x + 11, 1e-3f);
}

TEST_F(FloorTest, BadSettingsCostErrorLinesAndNotTheGame) {
    const auto keep = [](auto predicate) -> Change {
        return [predicate](LevelGenerator& generator) {
            generator.SpawnConfigs = {{.MinStage = 1, .MaxStage = 1}};
            // Rejected templates are left as nulls in the list and not taken out, so the generator
            // has to step over them as well.
            for (auto& corridor : generator.PrisonCorridorTemplates)
                if (!predicate(*corridor)) corridor = nullptr;
        };
    };
    ExpectError("First corridor is null!");
    EXPECT_EQ(Layout(Generate(1, keep([](Corridor& c) { return !c.IsStartingCorridor; }))), "");
    ExpectError("all rooms are starting rooms");
    EXPECT_EQ(Layout(Generate(1, keep([](Corridor& c) { return c.IsStartingCorridor; }))), "S");
    ExpectError("no generation settings cover floor 5");
    // Floor 5 has the prison theme again, so these templates apply, but the settings above end at
    // floor 1. The starting corridor is placed all the same.
    EXPECT_EQ(Layout(Generate(5, keep([](Corridor&) { return true; }))), "S");

    EXPECT_TRUE(
        CanBeClimbed(Generate(1, keep([](Corridor& c) { return c.IsStartingCorridor || c.IsClosedCorridor; }))));
    // This message was not announced with ExpectError, so it has to come as something milder than
    // an error line.
    EXPECT_TRUE(Logged("Nothing to spawn"));
}

// Tests CanBeClimbed itself: a search that overlooked locked doors would let the large test below
// pass for nothing.
TEST_F(FloorTest, ALockedDoorOnTheWayWouldBeNoticed) {
    LevelGenerator& generator = Generate(1);
    // Two units before the lift and 1.4 lower, which is within the height of the strip that is
    // searched.
    Object& door = Scenes::Create("Door", FindNamed("EndLift").Position() - Vec2{2, 1.4f});
    door.Add<Door>(Door::DoorType::Lattice, nullptr, Sound()).NeedKey = true;
    EXPECT_FALSE(CanBeClimbed(generator));
}

constexpr int FLOORS_PER_TEST = 5;
constexpr int SEEDS = 20;

class EveryFloorTest : public FloorTest, public testing::WithParamInterface<int> {};

TEST_P(EveryFloorTest, HasAWayToTheEndLiftThatNeedsNoKeycard) {
    for (int stage = GetParam(); stage < GetParam() + FLOORS_PER_TEST; ++stage) {
        for (int seed = 0; seed < SEEDS; ++seed) {
            // Each floor has its own run of seeds, 20 to 39 for floor 1 and 40 to 59 for floor 2,
            // so no seed serves two floors and the numbers in a failure's message are enough to
            // repeat it.
            Random::Seed(stage * SEEDS + seed);
            ASSERT_TRUE(CanBeClimbed(Generate(stage))) << "floor " << stage << ", seed " << seed;
        }
    }
}

// Starts at 1, 6 and so on up to 96: twenty tests of five floors with twenty seeds each cover
// floors 1 to 100 with 2000 layouts.
INSTANTIATE_TEST_SUITE_P(From, EveryFloorTest, testing::Range(1, 101, FLOORS_PER_TEST),
                         testing::PrintToStringParamName());

} // namespace

} // namespace game
