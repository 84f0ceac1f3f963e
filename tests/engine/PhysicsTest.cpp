/*
 * Checks which contacts are reported, to whom and in what order, and where bodies come to rest.
 * Thing builds an object with a Witness that records its callbacks as text; a test moves or
 * switches objects, runs frames, and compares what Take returns. Some tests hang a reaction on the
 * witness to change the scene in the middle of a report.
 */
#include "engine/physics/Physics.h"

#include "engine/EngineTest.h"
#include "engine/physics/Body.h"
#include "engine/physics/Collider.h"

namespace engine {
namespace {

using testing::ElementsAre;

// Writes each callback down before reacting to it, so the record keeps the true order even when
// the reaction sets off further callbacks.
struct Witness : Component {
    void OnTriggerEnter(Collider& other) override {
        Seen.push_back("enter " + other.GetObject().Name);
        if (React) React(other);
    }
    void OnTriggerExit(Collider& other) override {
        Seen.push_back("exit " + other.GetObject().Name);
        if (ReactToExit) ReactToExit(other);
    }
    void OnCollisionEnter(const Collision& hit) override { Seen.push_back("hit " + hit.Other.GetObject().Name); }
    void OnDisable() override { Seen.emplace_back("disable"); }
    Story Seen;
    std::function<void(Collider&)> React, ReactToExit;
};

struct PhysicsTest : EngineTest {
    // Without a body type the object has a collider alone. Gravity is zero unless asked for, so a
    // dynamic body stays where the test puts it.
    static Object& Thing(std::string name, Vec2 position, const ColliderSettings& shape,
                         std::optional<BodyType> body = {}, float gravity = 0) {
        Object& object = Scenes::Create(std::move(name), position);
        object.Add<Witness>();
        if (body) object.Add<Body>(BodySettings{.type = *body, .gravityScale = gravity});
        object.Add<Collider>(shape);
        return object;
    }
    // Empties the record as well, so the next check sees only what came later.
    static Story Take(Object& object) { return std::exchange(object.Get<Witness>()->Seen, {}); }
};

TEST_F(PhysicsTest, TriggersReportForEveryPairingOfBodies) {
    const std::optional<BodyType> bodies[] = {std::nullopt, BodyType::Kinematic, BodyType::Dynamic};
    for (const auto zoneBody : bodies)
        for (const auto guestBody : bodies)
            for (const bool guestIsTrigger : {false, true}) {
                ReloadScene();
                Object& zone =
                    Thing("zone", {0, 0}, {.shape = Shape::Capsule, .size = {4, 2}, .trigger = true}, zoneBody);
                Object& guest = Thing("guest", {-10, 0}, {.trigger = guestIsTrigger}, guestBody);
                // A second of rest first, so the zone must notice a guest after nothing has moved
                // for a while.
                Seconds(1);
                // The jump from -10 to 10 passes over the zone without landing in it and must
                // report nothing. At 2.2 the guest touches the round end of the capsule, which
                // reaches to 2, and the move to 0 continues the same contact, so one enter and one
                // exit remain.
                for (const float x : {10.0f, 2.2f, 0.0f, 10.0f}) {
                    guest.SetPosition({x, 0});
                    Frames(2);
                }
                EXPECT_THAT(Take(zone), ElementsAre("enter guest", "exit guest"));
                EXPECT_THAT(Take(guest), ElementsAre("enter zone", "exit zone"));
            }
}

TEST_F(PhysicsTest, AFastBulletMeetsThinThingsNearestFirstAndOnlyUntilItStops) {
    // With frames of 0.02 seconds the bullet covers 0.6, 1.2 or 1.8 units in a frame, while all
    // three things lie within 0.3, so one move can pass them all.
    for (const float speed : {30.0f, 60.0f, 90.0f}) {
        ReloadScene();
        // Created farthest first, so that the order of creation cannot pass for the order of
        // distance.
        for (const auto& [name, x] : {std::pair{"far", 5.3f}, {"wall", 5.15f}, {"near", 5.0f}})
            Thing(name, {x, 0}, {.size = {0.05f, 2}, .trigger = true});
        Object& bullet = Thing("bullet", {0, 0}, {.shape = Shape::Circle, .size = {0.05f, 0.05f}, .trigger = true},
                               BodyType::Kinematic);
        bullet.Get<Body>()->SetVelocity({speed, 0});
        bullet.Get<Witness>()->React = [&](Collider& other) {
            // During the callback the bullet must stand at the thing it meets, not at the end of
            // its move.
            EXPECT_NEAR(bullet.Position().x, other.GetObject().Position().x, 0.1f);
            // Once the bullet is off, the thing behind the wall must stay unreported, even if the
            // same move would have reached it.
            if (other.GetObject().Name == "wall") bullet.SetActive(false);
        };
        Seconds(1);
        Story entered = Take(bullet);
        std::erase_if(entered, [](const std::string& line) { return !line.starts_with("enter"); });
        EXPECT_THAT(entered, ElementsAre("enter near", "enter wall")) << speed;

        bullet.SetActive(true);
        // This jump leads from about 5.15 over the far thing at 5.3, which must not count as a
        // hit.
        bullet.SetPosition({20, 0});
        Frames(2);
        EXPECT_THAT(Take(bullet), ElementsAre()) << "a reused bullet is not swept";
    }
}

TEST_F(PhysicsTest, ABulletThatStopsAHairShortOfItsTargetHitsItInTheNextStep) {
    // The bullet touches at x = 1.203 - 0.1 - 0.1 = 1.003 but moves one unit in a frame. It first
    // stops at 1, short by 0.003, and the next move to 2 carries it wholly past the target, so the
    // contact has to be found on the way.
    Thing("target", {1.203f, 0}, {.size = {0.2f, 2}, .trigger = true});
    Object& bullet = Thing("bullet", {0, 0}, {.size = {0.2f, 0.2f}, .trigger = true}, BodyType::Kinematic);
    bullet.Get<Body>()->SetVelocity({50, 0});
    Frames(3);
    EXPECT_THAT(Take(bullet), ElementsAre("enter target", "exit target"));
}

TEST_F(PhysicsTest, WhatIsTeleportedWithItsParentIsNotSwept) {
    Thing("zone", {5, 0}, {.trigger = true});
    Object& lift = Scenes::Create("lift");
    Object& rider = Thing("rider", {0, 0}, {.trigger = true}, BodyType::Kinematic);
    rider.SetParent(lift);
    Frames();
    // Carries the rider from 0 to 10 across the zone at 5. It is moved by its parent and not by a
    // velocity, so the way between does not count.
    lift.SetPosition({10, 0});
    Frames();
    EXPECT_THAT(Take(rider), ElementsAre());
}

TEST_F(PhysicsTest, NobodyHearsOfAContactThatEndedBeforeItsTurn) {
    for (const bool onAgain : {false, true}) {
        ReloadScene();
        Object& coin = Thing("coin", {0, 0}, {.trigger = true});
        Object& hero = Thing("hero", {0, 0}, {});
        // A second witness on the same object, whose turn comes after the one that reacts.
        const Witness& neighbour = coin.Add<Witness>();
        coin.Get<Witness>()->React = [&](Collider&) {
            // Ends the contact while its enter is still being told. The first witness has heard
            // the enter and so gets the exit; the neighbour and the hero must not hear the enter
            // afterwards. Switching on again must not revive the old contact.
            coin.Get<Collider>()->SetEnabled(false);
            coin.Get<Collider>()->SetEnabled(onAgain);
        };
        Frames();
        EXPECT_THAT(Take(coin), ElementsAre("enter hero", "exit hero"));
        EXPECT_THAT(neighbour.Seen, testing::Not(testing::Contains("enter hero")));
        EXPECT_THAT(Take(hero), ElementsAre());
    }
}

TEST_F(PhysicsTest, WhatAnExitHandlerSwitchesOffStillHearsItsOwnExits) {
    Object& hero = Thing("hero", {0, 0}, {});
    Object& door = Thing("door", {-0.7f, 0}, {.trigger = true});
    Object& crate = Thing("crate", {0.7f, 0}, {.trigger = true});
    // The hero leaves both things in one frame, and the first exit switches off both. Each must
    // still get its exit, and before its disable.
    hero.Get<Witness>()->ReactToExit = [&](Collider&) {
        door.SetActive(false);
        crate.SetActive(false);
    };
    Frames();
    hero.SetPosition({10, 0});
    Frames();
    for (Object* left : {&door, &crate}) EXPECT_THAT(Take(*left), ElementsAre("enter hero", "exit hero", "disable"));
}

TEST_F(PhysicsTest, WhatAnExitHandlerSwitchesOnAgainKeepsAllItsColliders) {
    Object& zombie = Thing("zombie", {0, 0}, {.trigger = true});
    // The hero at 5 touches this child's collider but not the zombie's own at 0.
    zombie.AddChild("sight", {5, 0}).Add<Collider>(ColliderSettings{.trigger = true});
    Object& hero = Thing("hero", {5, 0}, {});
    Frames();
    // Runs inside the SetActive(false) below, when the sight reports its exit, and so switches the
    // zombie on while it is still being switched off.
    hero.Get<Witness>()->ReactToExit = [&](Collider&) { zombie.SetActive(true); };
    zombie.SetActive(false);
    hero.Get<Witness>()->ReactToExit = nullptr;
    // Moved before a frame runs, so the sight gives no new enter. The enter from the zombie shows
    // that its own collider has survived.
    hero.SetPosition({0, 0});
    Frames();
    EXPECT_THAT(Take(hero), ElementsAre("enter sight", "exit sight", "enter zombie"));
}

TEST_F(PhysicsTest, SwitchingOffOrDestroyingReportsTheExitToBothSides) {
    Object& hero = Thing("hero", {0, 0}, {});
    Object& crate = Thing("crate", {0, 0}, {.trigger = true});
    Frames();
    // The exit is expected at once, with no frame between.
    crate.Get<Collider>()->SetEnabled(false);
    EXPECT_THAT(Take(hero), ElementsAre("enter crate", "exit crate"));
    crate.Get<Collider>()->SetEnabled(true);
    Frames();
    Take(crate);

    // Keeps the witness readable after its object is destroyed; lastWords refers into it.
    const Pin keep(crate.Get<Witness>().Get());
    const Story& lastWords = crate.Get<Witness>()->Seen;
    Destroy(crate);
    Frames();
    EXPECT_THAT(lastWords, ElementsAre("exit hero", "disable"));
    EXPECT_THAT(Take(hero), ElementsAre("enter crate", "exit crate"));
}

TEST_F(PhysicsTest, AWalkerStandsOnTheFloorAndNeverPassesAWall) {
    Thing("floor", {0, -1}, {.size = {100, 2}});
    Object& door = Thing("door", {5, 2}, {.size = {0.1f, 4}});
    // The offset puts the feet at the object's position, so a hero standing on the floor, whose
    // top is at 0, has y = 0.
    Object& hero = Thing("hero", {0, 1}, {.size = {1, 2}, .offset = {0, 1}}, BodyType::Dynamic, 1);
    Seconds(1);
    EXPECT_THAT(Take(hero), ElementsAre("hit floor"));
    const auto walk = [&] {
        for (int i = 0; i < 8; ++i) {
            // Eight strides of 1.5 ask for 12 units. One stride is longer than the door is thick,
            // and the downward part presses the hero against the floor.
            hero.Move({1.5f, -0.2f});
            Frames(1, 0.1f);
        }
    };
    walk();
    // The door's near face is at 4.95, and half the hero's width is 0.5. The ray below then meets
    // the hero's near side at 3.95.
    EXPECT_NEAR(hero.Position().x, 4.45f, 0.03f);
    EXPECT_NEAR(hero.Position().y, 0, 0.03f);
    EXPECT_NEAR(Physics::Raycast({0, 1}, {1, 0}, 10, ~LayerMask{0})->Distance, 3.95f, 0.04f);

    door.Get<Collider>()->SetEnabled(false);
    walk();
    // With the door off, the same walk leads from 4.45 to about 16.45.
    EXPECT_GT(hero.Position().x, 16);
}

TEST_F(PhysicsTest, AWalkerIsHitPushedAndDroppedWhereItHasWalkedTo) {
    Thing("floor", {0, -1}, {.size = {40, 2}});
    Object& walker = Thing("walker", {0, 0}, {.size = {1, 2}, .offset = {0, 1}}, BodyType::Dynamic, 1);
    Object& ball = Thing("ball", {-3, 1}, {}, BodyType::Dynamic);
    const auto walk = [&](int steps) {
        for (int i = 0; i < steps; ++i) {
            walker.Move({0.1f, 0});
            Frames(1, 0.02f);
        }
    };
    Seconds(1);
    walk(100);
    // A hundred steps along the floor are one lasting contact, so there is a single hit.
    EXPECT_THAT(Take(walker), ElementsAre("hit floor"));

    // In a second the ball goes from -3 to 7, through the place at 0 where the walker began. The
    // walker's near side is at 9.5, so they meet only in the 0.4 seconds after that.
    ball.Get<Body>()->SetVelocity({10, 0});
    Seconds(1);
    EXPECT_NEAR(ball.Position().x, 7, 0.3f) << "it passes where the walker once stood";
    EXPECT_NEAR(walker.Position().x, 10, 0.01f);
    Seconds(0.4f);
    EXPECT_THAT(Take(walker), ElementsAre("hit ball"));
    EXPECT_GT(walker.Position().x, 10.5f);

    Destroy(ball);
    walker.Get<Body>()->SetVelocity({0, 0});
    Seconds(1);
    // Twelve more units from beyond 10.5 lead past the floor's edge at 20.
    walk(120);
    EXPECT_LT(walker.Position().y, -0.2f) << "the floor has ended";
}

TEST_F(PhysicsTest, CollidersMirrorAndLayerSwitchesEndWithTheScene) {
    Physics::DefineLayers({"Blade", "Zombie"}, {{"Blade", "Zombie"}});
    const Layer blades = Physics::LayerNamed("Blade"), zombies = Physics::LayerNamed("Zombie");
    Object& blade = Thing("blade", {0, 0}, {.offset = {2, 0}, .trigger = true});
    blade.SetLayer(blades);
    Thing("zombie", {-2, 0}, {}).SetLayer(zombies);
    // Stands where the zombie stands but is in no layer paired with the blade's, so the blade must
    // not report it.
    Thing("crate", {-2, 0}, {});
    Frames();
    // The mirrored offset moves the collider from 2 to -2, onto the zombie.
    blade.SetScale({-1, 1});
    Frames();
    // The layers are named in the opposite order to their definition, and the contact under way
    // must end with an exit.
    Physics::IgnoreLayerCollision(zombies, blades, true);
    Frames();
    EXPECT_THAT(Take(blade), ElementsAre("enter zombie", "exit zombie"));
    ReloadScene();
    EXPECT_TRUE(Physics::LayersMeet(blades, zombies));
}

TEST_F(PhysicsTest, AMovingBodyIsDrawnEvenlyBetweenSteps) {
    Object& ball = Thing("ball", {0, 0}, {}, BodyType::Dynamic);
    ball.Get<Body>()->AddImpulse({12, 0});
    Frames(2);
    for (int i = 0; i < 20; ++i) {
        const float before = ball.DrawMatrix().Origin.x;
        // Frames shorter than the usual 0.02 seconds. At 12 units a second each must shift the
        // drawn position by 12 / 120 = 0.1.
        Frames(1, 1.0f / 120);
        EXPECT_NEAR(ball.DrawMatrix().Origin.x - before, 0.1f, 0.001f);
    }
}

} // namespace
} // namespace engine
