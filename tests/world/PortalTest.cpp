/*
 * Plays scripted scenes on a simulated floor to check how passages move the hero, whom they let
 * follow, and what else a passage sets off: lift rides, music and camera cuts. Tests start a game,
 * put the hero beside a passage, tap or walk, let game time run, then ask which room holds an
 * actor or where he stands. Saved keys such as "PlayerHealth" serve as evidence that something
 * happened. Waits are part of the tests, since passing, fading and chasing take time, so changing
 * one can change what is being proved.
 */
#include "core/BackgroundMusic.h"
#include "engine/audio/AudioSource.h"
#include "engine/graphics/Camera.h"
#include "engine/graphics/SpriteRenderer.h"
#include "engine/physics/Physics.h"
#include "player/weapons/Explode.h"
#include "player/weapons/HandGrenade.h"
#include "scenes/world/Passages.h"
#include "world/WorldTest.h"
#include "world/floors/Corridor.h"
#include "world/floors/Room.h"
#include "world/portals/CorridorPortal.h"
#include "world/portals/Door.h"
#include "world/portals/LiftPortal.h"
#include "world/portals/RoomPortal.h"
#include "world/spawners/BaseZombieSpawner.h"

namespace game {
namespace {

// Adds to the world fixture the steps that passage tests share. Position checks go by room, so
// they hold wherever in the target room an actor comes out.
class PortalTest : public WorldTest {
protected:
    /// On a floor without zombies.
    void StartOn(int stage) {
        StartGame({{"Stage", stage}});
        SwitchOffSpawners();
    }
    static void SwitchOffSpawners() {
        // Deactivates the whole spawner object. It reaches only spawners that exist at the time,
        // so tests that add corridors later call it again.
        for (const auto& spawner : Scenes::FindAll<BaseZombieSpawner>()) spawner->GetObject().SetActive(false);
    }
    // Stands the hero at the passage, shifted by dx, and presses the button once. The half second
    // afterwards lets the passage finish before the caller looks at the result.
    void Use(const Object& passage, float dx = 0) {
        StandAt(passage, dx);
        Tap("Interact");
        Wait(0.5f);
    }
    static bool IsAt(const Object& actor, const Ref<Portal>& portal) {
        // The actor counts as being at a portal anywhere within the bounds of the room that the
        // portal hangs under. A portal without a Room above it, such as one from MakePlainPortal,
        // can't be asked about here.
        return portal->GetObject().GetInParent<Room>()->Bounds().Contains(actor.Position());
    }
    // Builds a bare Portal with a trigger collider, standing free of any room. It has no target
    // until the test links it.
    static Portal& MakePlainPortal(float x, bool oneWay = false, int maxUses = -1) {
        Object& object = Scenes::Create("Plain", {x, 2});
        object.SetLayer(Physics::LayerNamed("Portal"));
        object.Add<Collider>(ColliderSettings{.trigger = true});
        return object.Add<Portal>(oneWay, maxUses);
    }
};

TEST_F(PortalTest, PassingMarksTheWayOutAndPassingBackSwapsTheMarks) {
    StartOn(1);
    RoomPortal& a = First<RoomPortal>();
    const auto b = a.GetPortalTarget();
    StandAt(a.GetObject());
    Wait(1);
    ASSERT_TRUE(IsAt(Hero(), a));

    a.OnClick();
    // The second click comes before any time has passed. The hero must still end up at b, not be
    // carried back or sent twice.
    a.OnClick();
    Step(4);
    EXPECT_TRUE(IsAt(Hero(), b));
    // The mark sits on the side the hero left from, and the trip back moves it to the other side.
    // Exactly one of the pair carries it after either trip.
    EXPECT_TRUE(a.PlayerIsEntry() && !b->PlayerIsEntry());
    EXPECT_TRUE(Heard("world/portal_room"));

    Use(b->GetObject());
    EXPECT_TRUE(IsAt(Hero(), a));
    EXPECT_TRUE(!a.PlayerIsEntry() && b->PlayerIsEntry());
}

TEST_F(PortalTest, ZombiesFollowThePlayerFromAfarOrFromHisHeels) {
    // The leading std::pair fixes the element type, which lets the other entries be bare braces.
    // The offsets put zombies on both sides of the hero, from 1 to 7 units away.
    for (const auto& [kind, dx] : {std::pair("girl", -7.0f), {"decayed", 1.0f}, {"bully", -4.0f}, {"jock", 3.0f}}) {
        StartOn(1);
        MakeHeroTough();
        RoomPortal& portal = First<RoomPortal>();
        StandAt(portal.GetObject());
        auto& zombie = SpawnZombie(kind, dx);
        Wait(0.3f);
        ASSERT_TRUE(IsAt(zombie.GetObject(), portal)) << kind;

        Tap("Interact");
        EXPECT_TRUE(WaitUntil([&] { return IsAt(zombie.GetObject(), portal.GetPortalTarget()); })) << kind;
        // Clearing the key after the zombie has crossed makes the next wait prove a fresh hit in
        // the new room, not one landed before the passage. The last delete keeps this round's hit
        // out of the next.
        Store::DeleteKey("PlayerHealth");
        EXPECT_TRUE(WaitUntil([] { return Store::HasKey("PlayerHealth"); }, 5)) << kind;
        Store::DeleteKey("PlayerHealth");
    }
}

// A zombie stops as soon as its target is in reach, and a portal's origin is nearest to one that stands at the back.
TEST_F(PortalTest, NoKindStopsShortOfThePortalThatItFollows) {
    StartOn(1);
    RoomPortal& portal = First<RoomPortal>();
    // Sets the mark by hand, so the hero never has to pass. The mark alone must be enough to draw
    // the zombies through.
    portal.SetPlayerEntry(true);
    for (const std::string_view kind : StageBalance::KINDS) {
        Random::Dictate({0.7f, 0.7f});
        const Ref<Object> zombie = SpawnBesideHero(fmt::format("Zombies/{}", kind), 0);
        // Starts the zombie 3 units to the side of the portal's origin and 1.3 below it, so it has
        // to close in on a point above its own height.
        zombie->SetPosition(portal.GetObject().Position() + Vec2{3, -1.3f});
        EXPECT_TRUE(WaitUntil([&] { return IsAt(*zombie, portal.GetPortalTarget()); }, 4)) << kind;
        Destroy(*zombie);
    }
}

TEST_F(PortalTest, NoZombieFollowsIntoTheShop) {
    StartOn(1);
    // The hero begins on the shop's side of this lift. Its target is out on the floor, where the
    // zombie is then spawned, and going back through that target returns him to the shop.
    Use(FindNamed("LevelLift"));
    const auto entry = Named<LiftPortal>("LevelLift").GetPortalTarget();
    ASSERT_TRUE(IsAt(Hero(), entry));
    auto& zombie = SpawnZombie("girl", 4);
    Use(entry->GetObject());
    // Five seconds give the zombie ample time to follow. Without this wait, finding it still on
    // the floor would prove little.
    Wait(5);
    EXPECT_TRUE(IsAt(Hero(), entry->GetPortalTarget()));
    EXPECT_TRUE(IsAt(zombie.GetObject(), entry));
}

TEST_F(PortalTest, APlainPortalSendsOnContactUnlessItsTargetIsOneWayOrItIsUsedUp) {
    StartOn(1);
    // Parks the hero at 16, clear of the portals at 7, 24 and 27, so that the next move makes a
    // new contact. Returns his x rounded: a value equal to the portal's own x means that he was
    // not sent.
    const auto stepInto = [&](const Portal& portal) {
        Hero().SetPosition({16, 0});
        Wait(0.6f);
        Hero().SetPosition({portal.GetObject().Position().x, 0});
        Wait(0.2f);
        return std::round(Hero().Position().x);
    };
    Portal& a = MakePlainPortal(7);
    Portal& b = MakePlainPortal(24, false, 2);
    // An arrival shifted by 0.4 would be at 24.4, which stepInto rounds to 24, so the shift
    // doesn't disturb the comparisons.
    b.SpawnOffset = {0.4f, 0};
    LinkPortals(a, b);
    EXPECT_EQ(stepInto(a), 24);
    EXPECT_EQ(stepInto(b), 7);
    EXPECT_EQ(stepInto(a), 24);
    // By now b has reached its limit of two uses, so the hero stays at 24 instead of going to 7.
    EXPECT_EQ(stepInto(b), 24);

    // The new target is one-way, which bars entering it from a: the hero stays at 7 although a
    // itself has not changed.
    a.SetPortalTarget(MakePlainPortal(27, true));
    EXPECT_EQ(stepInto(a), 7);
}

TEST_F(PortalTest, TheDensDuctLeadsBackToTheWayInUnlessItWasUsedToSneakIn) {
    StartOn(1);
    Object& den = Instantiate(*Resources::LoadObject("Corridors/slum_den"),
                              {.position = Vec2{0, 200}, .parent = Scenes::Create("Trial")});
    // The den was created after StartOn had silenced the floor, so its own spawners need switching
    // off too.
    SwitchOffSpawners();
    // Walks for a second, then leaves another for a passage to finish. The den's origin is at x 0,
    // so the returned x is also the position within the den.
    const auto walkFrom = [&](float x, const char* button) {
        Hero().SetPosition(den.Position() + Vec2{x, 0});
        Press(button);
        Wait(1);
        Release(button);
        Wait(1);
        return Hero().Position().x;
    };
    // Order matters. Walking right at 36.5 must first lead back to the left part, below 16; only
    // then does sneaking in from 4.5 jam the right duct. The same walk afterwards goes straight
    // on, beyond 38.4.
    EXPECT_LT(walkFrom(36.5f, "WalkRight"), 16);
    EXPECT_GT(walkFrom(4.5f, "WalkLeft"), 16);
    // The mouth that has jammed no longer looks like a way through.
    const Object& jammed = FindNamed("slum_den/RightDuct");
    EXPECT_FALSE(jammed.Get<SpriteRenderer>()->IsEnabled());
    EXPECT_FALSE(jammed.Get<Collider>()->IsEnabled());
    EXPECT_GT(walkFrom(36.5f, "WalkRight"), 38.4f);
}

TEST_F(PortalTest, AKeycardUnlocksAPortalAndTheNextClickPasses) {
    StartOn(1);
    CorridorPortal& portal =
        *Named<LiftPortal>("LevelLift").GetPortalTarget()->GetObject().GetInParent<Corridor>()->EndCorridorPortal;
    // Turns an ordinary portal into a locked one, with a child object standing in for the visible
    // lock.
    portal.NeedKey = true;
    portal.ClosedDoor = portal.GetObject().AddChild("Lock");
    Use(portal.GetObject());
    EXPECT_TRUE(portal.NeedKey);

    DropOnHero("Keycard");
    Use(portal.GetObject());
    // The click that unlocks spends the keycard and hides the lock, but leaves the hero where he
    // is. Passing takes another click.
    EXPECT_FALSE(portal.NeedKey || portal.ClosedDoor->ActiveSelf() || Inventory().ContainsKey());
    EXPECT_TRUE(IsAt(Hero(), portal));
    Use(portal.GetObject());
    EXPECT_TRUE(IsAt(Hero(), portal.GetPortalTarget()));
}

TEST_F(PortalTest, EveryKindOfDoorBlocksTheWayUntilItIsOpened) {
    StartOn(1);
    float y = 100;
    for (const char* name : {"Corridors/prison_mess_hall", "Corridors/prison_solitary"})
        Instantiate(*Resources::LoadObject(name), {.position = Vec2{0, y += 100}, .parent = Scenes::Create("Trial")});
    SwitchOffSpawners();
    Step(2);

    std::set<std::pair<Door::DoorType, bool>> kinds;
    for (const auto& door : Scenes::FindAll<Door>()) {
        // Puts the hero 1.2 units left of the door, walks him right for 0.6 seconds and reports
        // whether he got beyond its centre. Every call starts him afresh, so calls don't depend on
        // where the last one left him.
        const auto passes = [&] {
            StandAt(door->GetObject(), -1.2f);
            Hold("WalkRight", 0.6f);
            return Hero().Position().x > door->GetObject().Position().x;
        };
        EXPECT_EQ(passes(), door->IsOpen);
        if (door->IsOpen) continue;
        // Recorded before the door is opened, while NeedKey still tells how it began. The count at
        // the end makes sure that at least three sorts of closed door were really tried.
        kinds.emplace(door->Type, door->NeedKey);
        if (door->NeedKey) {
            Tap("Interact");
            EXPECT_FALSE(door->IsOpen);
            DropOnHero("Keycard");
        }
        Tap(door->ClickButton->GetObject());
        EXPECT_FALSE(IsShown("Interact") || Inventory().ContainsKey());
        EXPECT_TRUE(passes());
        // Brings the hero back to the near side first, so that the door doesn't shut with him
        // beyond or inside it.
        StandAt(door->GetObject(), -1.2f);
        door->CloseDoor();
        EXPECT_FALSE(passes());
    }
    EXPECT_GE(kinds.size(), 3);
}

TEST_F(PortalTest, NoBlowOrShotPassesAClosedDoor) {
    const Data plan = Data::Parse(R"({"kind": "side", "x": 18})", "plan");
    const auto heroIsHurt = [] { return Store::HasKey("PlayerHealth"); };
    for (const std::string weapon : {"FireAxe", "Marksman"}) {
        // A hit from the first weapon's round would otherwise count as one in the second.
        Store::DeleteKey("PlayerHealth");
        StartGame({{weapon + "Buyed", weapon},
                   {weapon + "Equiped", weapon},
                   {"0SavedInventorySlot", weapon},
                   {"MarksmanBulletName", "MatchRound"},
                   {"MarksmanBulletCount", 1}});
        MakeHeroTough();
        Scenes::Build("Trial", [&](Object& room) { PlaceDoor(room, plan); });
        Hold("WalkRight", 1);
        for (const std::string_view kind : StageBalance::KINDS) SpawnZombie(std::string(kind), 4.5f);
        Wait(4);
        Tap("Fire");
        Wait(2);
        EXPECT_FALSE(heroIsHurt());
        for (const auto& zombie : Scenes::FindAll<EnemyPresenter>())
            EXPECT_GE(zombie->Model->Stats.Health, zombie->Model->MaxHealth) << weapon << zombie->GetObject().Name;

        // Opening the door is the control: the same zombies must now hurt the hero within 3
        // seconds, which shows that the closed door, not idleness or distance, had held them off.
        Tap("Trial/Door/Use");
        EXPECT_TRUE(WaitUntil(heroIsHurt, 3));
    }
}

// Thrown from against it, a grenade would start inside the leaf or the wall, and come out of its far side.
TEST_F(PortalTest, AGrenadeThrownAgainstAShutDoorOrAWallStaysOnTheThrowersSide) {
    const Data plan = Data::Parse(R"({"kind": "side", "x": 18})", "plan");
    for (const char* barrier : {"Trial/Door/Block", "ShopRoom/LeftWall", "ShopRoom/RightWall"}) {
        StartGame({{"PipeBombBuyed", 1}, {"PipeBombEquiped", 1}, {"SavedOuterGrenade", "PipeBomb"}});
        Scenes::Build("Trial", [&](Object& room) { PlaceDoor(room, plan); });
        Step(2);
        const Rect stone = Named<Collider>(barrier).Bounds();
        // Must be worked out before the hero is moved, as it compares the barrier with his
        // starting place. It then decides the side he is put on, the way he walks and which edge
        // of the grenade counts.
        const bool onTheRight = stone.Center().x > Hero().Position().x;
        Hero().SetPosition({onTheRight ? stone.Min.x - 2 : stone.Max.x + 2, 0});
        Hold(onTheRight ? "WalkRight" : "WalkLeft", 1);

        Tap("QuickGrenade");
        // Starts at the far opposite extreme, so the first grenade seen replaces it. Thrown right,
        // -1e9 gives way to any Max.x; thrown left, 1e9 gives way to any Min.x.
        float farthest = onTheRight ? -1e9f : 1e9f;
        const bool exploded = WaitUntil(
            [&] {
                // The condition also does the measuring: each poll keeps the furthest reach of the
                // grenade's leading edge, so a brief poke through the barrier counts even if it
                // bounces back.
                for (const auto& grenade : Scenes::FindAll<HandGrenade>()) {
                    const Rect body = grenade->GetObject().Get<Collider>()->Bounds();
                    farthest = onTheRight ? std::max(farthest, body.Max.x) : std::min(farthest, body.Min.x);
                }
                return !Scenes::FindAll<Explode>().empty();
            },
            4);
        ASSERT_TRUE(exploded) << barrier;
        EXPECT_TRUE(onTheRight ? farthest <= stone.Min.x + 0.02f : farthest >= stone.Max.x - 0.02f)
            << barrier << " from " << (onTheRight ? stone.Min.x : stone.Max.x) << " to " << farthest;
    }
}

TEST_F(PortalTest, OneRideChangesTheFloorOnceHoweverManyFingersPress) {
    StartOn(1);
    Play("ads none");
    Use(FindNamed("MainLift"));
    EXPECT_FALSE(Store::HasKey("FstOpenLift"));

    for (const auto& [name, stage] : {std::pair("EndLift", 2), {"EndLift", 3}, {"MainLift", 2}}) {
        LiftPortal& lift = Named<LiftPortal>(name);
        StandAt(lift.GetObject());
        lift.OnClick();
        // If both clicks counted, the first ride from floor 1 would end on 3 instead of 2.
        lift.OnClick();
        Wait(3);
        EXPECT_EQ(AdminCmds::GetCurrentStage(), stage);
        EXPECT_TRUE(Named<LiftPortal>("MainLift").Open);
    }
}

TEST_F(PortalTest, ThePieceLastAskedForPlaysHoweverSoonThePlayerMovesOn) {
    StartOn(1);
    Play("ads none");
    const auto music = BackgroundMusic::Instance()->GetObject().Get<AudioSource>();
    // Waits long enough for a change of tune to finish. Full volume shows that no fade is still
    // under way when the clip's name is read.
    const auto settled = [&] {
        Wait(3.5f);
        EXPECT_EQ(music->Volume, 1);
        return music->Clip.Name();
    };
    Use(FindNamed("LevelLift"));
    EXPECT_EQ(settled(), "music/stage");

    // Up to the next floor's shop, which asks for its own tune, and out of it before that has come in.
    StandAt(FindNamed("EndLift"));
    Named<LiftPortal>("EndLift").OnClick();
    // Much shorter than the 3.5 seconds given for settling, so the hero leaves the shop while its
    // tune is still on the way.
    Wait(0.3f);
    ASSERT_EQ(AdminCmds::GetCurrentStage(), 2);
    SwitchOffSpawners();
    Use(FindNamed("LevelLift"));
    EXPECT_EQ(settled(), "music/stage");

    // Back into the shop, out of it, and back in before its tune has faded out.
    const Object& entry = Named<LiftPortal>("LevelLift").GetPortalTarget()->GetObject();
    Use(entry);
    EXPECT_EQ(settled(), "music/shop");
    Use(FindNamed("LevelLift"));
    Use(entry);
    EXPECT_EQ(settled(), "music/shop");
}

TEST_F(PortalTest, TheCameraTrailsThePlayerStopsAtTheWallsAndCutsToAnotherRoom) {
    StartOn(1);
    const auto view = [] { return Camera::Main()->View(); };
    const float start = view().Center().x;
    Hero().Move({-2, 0});
    Step();
    // After one step the view has moved less than 1 of the hero's 2 units; 1.5 seconds later it
    // has caught up. That tells trailing from snapping.
    EXPECT_GT(view().Center().x, start - 1);
    Wait(1.5f);
    EXPECT_NEAR(view().Center().x, start - 2, 0.01f);
    WalkTo(2);
    Wait(1);
    // With the hero at 2, a centred view would reach beyond the wall, so its left edge rests at 0.
    EXPECT_NEAR(view().Min.x, 0, 0.01f);

    const Object& portal = First<RoomPortal>().GetPortalTarget()->GetObject();
    Hero().SetPosition(portal.Position() - Vec2{0, 2});
    // A single step is allowed here: in another room the view must be in place at once, not glide
    // there.
    Step();
    EXPECT_NEAR(Distance(view().Min, portal.GetInParent<Room>()->Bounds().Min), 0, 0.01f);
}

} // namespace

} // namespace game
