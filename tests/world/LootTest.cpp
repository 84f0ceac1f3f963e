/*
 * Covers loot from its source to the hero: what containers drop, how they are opened or broken,
 * where pickups land, and what the inventory and the save hold once something is taken. Tests
 * build a source or a placed container, or drop a pickup on the hero, often with dictated rolls,
 * then act through the real controls. A reference to a pickup turns false once its object is
 * destroyed, and many tests read that as taken or used up. Anything that stays is looked at
 * through its count or durability.
 */
#include "scenes/world/Loot.h"

#include "engine/ui/Input.h"
#include "inventory/quickbar/PMIOuterSlot.h"
#include "inventory/quickbar/ThrowingOuterSlot.h"
#include "inventory/shop/ShopPresenter.h"
#include "inventory/window/GrenadeSlot.h"
#include "player/hud/PlayerStatsView.h"
#include "player/items/ArmorItem.h"
#include "player/items/WeaponItem.h"
#include "player/vitals/PlayerPresenter.h"
#include "player/weapons/BaseGrenade.h"
#include "player/weapons/BulletModel.h"
#include "playtest/Sight.h"
#include "scenes/templates/Items.h"
#include "scenes/world/Passages.h"
#include "world/WorldTest.h"
#include "world/loot/LootContainer.h"
#include "world/loot/LootableArmor.h"
#include "world/loot/LootableGrenade.h"

namespace game {
namespace {

using testing::ElementsAre;

class LootTest : public WorldTest {
protected:
    static LootableItemInfo Row(const std::string& path, LootableItemInfo row = {}) {
        // The row comes by value, so a caller can fill in the fields it cares about and leave the
        // item to this line.
        row.Item = Resources::Load<LootableItemCollisionZone>("LootableItems/" + path);
        return row;
    }
    /// A source that keeps what it drops as its children.
    static LootContainer& Source(std::vector<LootableItemInfo> table) {
        return Scenes::Create("Source", {25, 1}).Add<LootContainer>(std::move(table), false);
    }
    static std::vector<int> Counts(const LootContainer& source) {
        std::vector<int> counts;
        // In the order of the children, so the expected lists below also state the order of the
        // drops.
        for (const auto& item : source.GetObject().GetAllInChildren<LootableItem>()) counts.push_back(item->Count);
        return counts;
    }
    /// At the hero's feet.
    Ref<Object> PlaceAtHero(std::string_view kind) {
        // The doubled braces are how fmt writes a single one, so the text is a small JSON plan.
        const Data plan = Data::Parse(
            fmt::format(R"({{"kind": "{}", "x": {}, "drops": "crate"}})", kind, Hero().Position().x), "plan");
        const Ref<Object> container =
            Scenes::Build("Trial", [&](Object& room) { PlaceContainer(room, plan); }).Child(0);
        // Counts by way of the fixture, so a test can place several containers and check their
        // sum.
        container->Get<LootContainer>()->OnEmptied.Subscribe([this] { ++_emptied; });
        // A few frames let the container notice the hero before a test looks for its button.
        Step(4);
        return container;
    }
    // An armor counts as worn when both of its flags are in the save, so they are added to the
    // caller's own keys before the start.
    void StartWearing(const std::string& armor, StoreEntries keys = {}) {
        keys.insert({{armor + "Buyed", armor}, {armor + "Equiped", armor}});
        StartGame(keys);
        Hero().SetPosition({7, 0});
    }

    /// Two quick taps by two fingers, which reach the game in the same frame.
    void TapTwiceAtOnce(std::string_view name) {
        // The point is found once, before any touch, because the first tap may hide the button.
        // Both fingers go down and up before the single step, and their different numbers make
        // them separate touches.
        const Vec2 point = playtest::RequireTouchPoint(FindNamed(name));
        for (const int finger : {101, 102}) {
            Input::Post({finger, TouchPhase::Began, point});
            Input::Post({finger, TouchPhase::Ended, point});
        }
        Step();
    }

    int _emptied = 0;
};

TEST_F(LootTest, EachRollOfARowPassesAChanceThatGrowsWithTheFloor) {
    StartGame({{"Stage", 10}});
    auto& source =
        Source({Row("Piece", {.Count = 9, .ChanceMultiplier = 100}),
                Row("Coins", {.DropCount = 3, .EnableRandomCount = true, .RandomCount = {1, 9}, .Chance = 5})});
    // At floor 10 a chance of 5 is met by 15 and missed by 15.1. The first try passes and takes a
    // count of 3; the second ends at 15.1 and asks for no count; the third passes with 0, and its
    // count of 2000 is cut to 1000. The row without a chance of its own drops nothing, whatever
    // its multiplier.
    Random::Dictate({15, 25, 3, 15.1f, 0, 25, 2000});
    source.DropItem("", true);
    EXPECT_THAT(Counts(source), ElementsAre(3, 1000));
}

TEST_F(LootTest, ANamedDropNeedsNoRollAndAnArmorFallsWhole) {
    StartGame();
    auto& source = Source({Row("Coins", {.Chance = 100}), Row("Armors/GuardVest", {.Count = 1})});
    // Between them the three names yield a single armor, and no coins, although the coins' row has
    // a chance of 100.
    for (const char* name : {" ", "GuardVest", "Guard Vest"}) source.DropItem(name, false);
    EXPECT_THAT(Counts(source), ElementsAre(1));
    // A dropped armor starts with its full defense as durability.
    EXPECT_EQ(source.GetObject().GetInChildren<LootableArmor>()->CurrentDurability,
              Resolve<ShopPresenter>().FindItem("GuardVest")->ItemStats->defense);
}

TEST_F(LootTest, AContainerIsSearchedOnceByTheButtonOrByATapOnIt) {
    StartGame();
    PlaceAtHero("footlocker");
    EXPECT_EQ(TextOf("Interact"), "Press to search");
    Tap("Interact");
    EXPECT_FALSE(IsShown("Interact"));

    const auto second = PlaceAtHero("footlocker");
    Tap(*second);
    // The container is still there after its search, but the second tap must not empty it again:
    // the count of 2 below is one by the button and one by the tap.
    Tap(*second);
    EXPECT_EQ(_emptied, 2);
    EXPECT_TRUE(Heard("world/search"));
}

TEST_F(LootTest, BreakingTakesOneUnbrokenHoldOnTheContainerOrTheButton) {
    StartGame();
    // Read from the game's data, so that the holds below keep their proportions if the time is
    // changed there.
    const float seconds = Data::Load("data/places/themes.json")["containers"]["barrel"]["seconds"].Float();
    for (const bool onButton : {false, true}) {
        const auto barrel = PlaceAtHero("barrel");
        const Object& target = onButton ? FindNamed("Interact") : *barrel;
        Press(target);
        Wait(seconds * 0.7f);
        EXPECT_NEAR(Named<Image>("Trial/Progress/Fill").FillAmount(), 0.7f, 0.1f);
        Release(target);
        // Two holds of 70 percent make 140 in all. The barrel would be gone by now if letting go
        // did not put the progress back to nothing.
        Hold(target, seconds * 0.7f);
        // Has to stop the test, since the next hold touches the barrel itself.
        ASSERT_TRUE(barrel);
        Hold(target, seconds + 0.4f);
        EXPECT_FALSE(barrel);
        EXPECT_FALSE(IsShown("Interact"));
    }
    EXPECT_EQ(_emptied, 2);
    // Though breaking leaves the container with no settings, it has kept its sound for the moment it breaks.
    EXPECT_TRUE(Heard("world/break_metal"));
}

TEST_F(LootTest, AContainerOrAPlacedPickupIsThereByItsChance) {
    StartGame();
    const struct {
        const char* plan;
        float roll;
        // A roll equal to the chance still counts, so 30 passes at 30 and 30.01 does not, and even
        // a chance of 0 is met by a roll of 0. With -1, or with no chance given, the object is
        // there at a roll of 100.
        bool there;
    } cases[] = {
        {R"({"kind": "crate", "x": 40, "drops": "crate", "chance": 30})", 30, true},
        {R"({"kind": "crate", "x": 40, "drops": "crate", "chance": 30})", 30.01f, false},
        {R"({"kind": "crate", "x": 40, "drops": "crate", "chance": -1})", 100, true},
        {R"({"kind": "coins", "x": 40, "chance": 0})", 0, true},
        {R"({"kind": "coins", "x": 40, "chance": 0})", 0.01f, false},
        {R"({"kind": "coins", "x": 40})", 100, true},
    };
    for (const auto& [text, roll, there] : cases) {
        const Data plan = Data::Parse(text, "plan");
        const Ref<Object> placed = Scenes::Build("Trial", [&](Object& room) {
                                       // The plan's drops tell a container from a pickup.
                                       if (plan["drops"])
                                           PlaceContainer(room, plan);
                                       else
                                           PlacePickup(room, plan);
                                   }).Child(0);
        // The roll is made in the first step after building, so it is dictated between the two.
        Random::Dictate({roll});
        Step();
        EXPECT_EQ(placed->ActiveSelf(), there) << text << " at " << roll;
    }
    // Clears what is left, as a case that needs no roll may not have used its own up.
    Random::Dictate({});
}

TEST_F(LootTest, APickupIsDroppedWithUpTo1000AndGrowsTo10000) {
    StartGame();
    const struct {
        int count;
        bool set;
        int amount;
        // Setting is held between 0 and 1000, changing has 10000 as its top: 1000 + 9500 would be
        // 10500 and gives 10000.
        int expected;
    } cases[] = {{0, true, 1500, 1000}, {9, true, -5, 0},  {1000, false, 9500, 10000},
                 {7, false, 0, 7},      {7, false, -3, 4}, {10000, false, 1, 10000}};
    // Far enough from the hero that he does not collect it while its count is being changed.
    LootableItem& coins = *SpawnBesideHero("LootableItems/Coins", 40).Get<LootableItem>();
    for (const auto& [count, set, amount, expected] : cases) {
        coins.Count = count;
        set ? coins.SetCount(amount) : coins.ChangeCount(amount);
        EXPECT_EQ(coins.Count, expected) << count << (set ? " set to " : " changed by ") << amount;
    }
    // Taking exactly the last one and taking more than there is both remove the pickup, by the
    // next frame.
    for (const int taken : {1, 5}) {
        const Ref<LootableItem> last = SpawnBesideHero("LootableItems/Coins", 40).Get<LootableItem>();
        last->Count = 1;
        last->ChangeCount(-taken);
        Step();
        EXPECT_FALSE(last) << taken;
    }
}

TEST_F(LootTest, AThrownPickupIsCollectedOnlyOnceItHasLanded) {
    StartGame();
    // It starts at the hero's own place, so nothing but its flight delays the collecting: after
    // 0.4 seconds he has no coins, after a full second all 25.
    SpawnBesideHero("LootableItems/Coins", 0).Get<LootableItemCollisionZone>()->Initialize(nullptr, 25);
    Random::Dictate({0});
    Wait(0.4f);
    EXPECT_EQ(Store::GetInt("Coins"), 0);
    Wait(0.6f);
    EXPECT_EQ(Store::GetInt("Coins"), 25);
}

TEST_F(LootTest, GearThatFallsBesideAnEndWallOrAShutDoorStaysOnTheHerosSideOfIt) {
    StoreEntries gear{
        {"0SavedInventorySlot", "Crowbar"}, {"1SavedInventorySlot", "FireAxe"}, {"2SavedInventorySlot", "Machete"}};
    for (const char* weapon : {"Crowbar", "FireAxe", "Machete"})
        gear.insert({{fmt::format("{}Buyed", weapon), weapon}, {fmt::format("{}Equiped", weapon), weapon}});
    for (const char* stack : {"Bandage", "Medkit", "PipeBomb", "FragGrenade"})
        gear.insert({{fmt::format("{}Buyed", stack), 2}, {fmt::format("{}Equiped", stack), 2}});
    const Data door = Data::Parse(R"({"kind": "side", "x": 18})", "plan");
    // With the hero on its left or its right.
    const std::pair<const char*, float> barriers[] = {
        {"ShopRoom/LeftWall", 1}, {"ShopRoom/RightWall", -1}, {"Trial/Door/Block", -1}, {"Trial/Door/Block", 1}};

    // Half of what scatters two units about his feet would otherwise fall into the barrier: each round rolls anew.
    for (int round = 0; round < 24; ++round) {
        // Takes the four barriers in turn, so each is tried in six rounds with six different
        // seeds.
        const char* barrier = barriers[round % 4].first;
        const float away = barriers[round % 4].second;
        // Set before the start below, so that the new game rolls from it.
        Settings.seed = round;
        StartWearing("ExoArmor", gear);
        MakeHeroTough();
        Scenes::Build("Trial", [&](Object& room) { PlaceDoor(room, door); });
        Step(2);
        const Rect stone = Named<Collider>(barrier).Bounds();
        // He is put one unit away from the barrier and then walks into it for a second, so that he
        // stands right against it.
        Hero().SetPosition({(away > 0 ? stone.Max.x : stone.Min.x) + away, 0});
        Hold(away > 0 ? "WalkLeft" : "WalkRight", 1);
        const Vec2 feet = Hero().Position();
        // On his side means that the whole body is past the barrier's near face, give or take
        // 0.02.
        const auto clear = [&](const Rect& body) {
            return away > 0 ? body.Min.x >= stone.Max.x - 0.02f : body.Max.x <= stone.Min.x + 0.02f;
        };

        // The armor breaks and sheds the weapon, the grenades and the consumables of the slots it opened. Each is
        // seen as it is made, before the physics can push it out of the barrier, and as it lies once it has landed.
        std::vector<Ref<LootableItem>> seen = Scenes::FindAll<LootableItem>(), dropped;
        // With one point of durability left, a single blow is enough to break it.
        Inventory().GetEquipedArmor()->CurrentDurability = 1;
        Resolve<PlayerPresenter>().ReceiveDamage(50);
        for (int frame = 0; frame < 4; ++frame) {
            // The look comes before the step: the first one sees what the blow made at once, the
            // later ones what each frame added.
            for (const auto& pickup : Scenes::FindAll<LootableItem>()) {
                if (std::find(seen.begin(), seen.end(), pickup) != seen.end()) continue;
                seen.push_back(pickup);
                dropped.push_back(pickup);
                EXPECT_TRUE(clear(pickup->PhysicCollider->Bounds()))
                    << pickup->GetObject().Name << " is made in " << barrier << " at "
                    << pickup->GetObject().Position().x;
            }
            Step();
        }
        // Out of the way, so that he takes nothing as it lands.
        Hero().SetPosition(feet + Vec2{away * 8, 0});
        Wait(2);

        // One weapon, one kind of grenade and one kind of consumable, though the save holds more
        // of each.
        ASSERT_EQ(dropped.size(), 3) << barrier;
        for (const auto& pickup : dropped) {
            // False would mean that the pickup has been taken or destroyed and has no place left
            // to check.
            ASSERT_TRUE(pickup) << barrier;
            EXPECT_TRUE(clear(pickup->PhysicCollider->Bounds()))
                << pickup->GetObject().Name << " lies in " << barrier << " at " << pickup->GetObject().Position().x;
        }
    }
}

TEST_F(LootTest, ASecondKeycardStaysAndARationIsEatenOneAtATime) {
    StartGame();
    const Image& tint = *Resolve<PlayerStatsView>().GetKeycardImage();
    const float dimmed = tint.Color.A;
    // The pile of three is gone, yet it gives a single key, as the next check shows. A card
    // dropped while he has that key stays on the ground.
    EXPECT_FALSE(DropOnHero("Keycard", 3));
    EXPECT_EQ(Inventory().Model->Key, 1);
    EXPECT_GT(tint.Color.A, dimmed);
    EXPECT_TRUE(DropOnHero("Keycard"));
    Inventory().RemoveKey();
    EXPECT_EQ(tint.Color.A, dimmed);

    const auto rations = DropOnHero("PMI/Ration", 2);
    // Standing on the pile uses up one. He has to leave and come back for the second, which ends
    // the pickup.
    EXPECT_EQ(rations->Count, 1);
    WalkTo(12);
    WalkTo(16);
    EXPECT_FALSE(rations);
}

TEST_F(LootTest, AmmunitionThatIsTooHeavyIsLost) {
    StartGame();
    EXPECT_FALSE(DropOnHero("Ammo/MatchRound", 2));
    // The load is refused as a whole: no part of the 1000 is added to the 2, and the pickup
    // vanishes all the same.
    EXPECT_FALSE(DropOnHero("Ammo/MatchRound", 1000));
    EXPECT_EQ(Inventory().GetEquipedBulletCount(items::Bullet("MatchRound")), 2);
}

TEST_F(LootTest, ConsumablesJoinTheirStackAndStayWhenNoSlotIsFree) {
    StartGame();
    DropOnHero("PMI/Bandage");
    DropOnHero("PMI/Bandage");
    EXPECT_EQ(Inventory().GetOuterPMISlot()->CountInSlot, 2);
    EXPECT_EQ(Store::GetInt("BandageEquiped"), 2);
    // The jersey's slot holds two: a third is owned, but not loaded.
    DropOnHero("PMI/Bandage");
    EXPECT_EQ(Inventory().GetOuterPMISlot()->CountInSlot, 2);
    EXPECT_EQ(Store::GetInt("BandageEquiped"), 2);
    EXPECT_EQ(Store::GetInt("BandageBuyed"), 3);
    // The one quick slot is taken by bandages, so the medkit is not picked up at all.
    EXPECT_TRUE(DropOnHero("PMI/Medkit"));
}

TEST_F(LootTest, GrenadesComeByTheDroppersCountAndJoinTheSlotOfTheirType) {
    StartWearing("ExoArmor");
    const auto quickSlot = Inventory().GetOuterGrenadeSlot();
    quickSlot->MaxCountInSlot = 4;
    // A pickup dropped with a count of 0 still gives one grenade, its own default.
    DropOnHero("Grenades/PipeBomb", 0);
    DropOnHero("Grenades/FragGrenade", 2);
    // The slot holds 2 and has room for 4, so it takes 2 of these 5 and leaves 3 on the ground.
    const auto rest = DropOnHero("Grenades/FragGrenade", 5).As<LootableGrenade>();

    EXPECT_EQ(Inventory().GetSlotWithGrenade(items::Grenade("PipeBomb"))->CountInSlot, 1);
    EXPECT_EQ(Inventory().GetSlotWithGrenade(items::Grenade("FragGrenade"))->CountInSlot, 4);
    // The quick slot shows the grenade picked up last, although the pipe bomb came first.
    EXPECT_EQ(quickSlot->GrenadeItem->Name, "FragGrenade");
    EXPECT_EQ(Store::GetInt("FragGrenadeEquiped"), 4);
    EXPECT_EQ(rest->GrenadeCount(), 3);
}

TEST_F(LootTest, AnArmorChangesPlacesWithTheWornOneWhichIsNoLongerOwned) {
    StartWearing("LeatherJacket", {{"LeatherJacketItemDurability", 17}});
    // First the vest replaces the jacket, which is left with its 17; then a second vest replaces
    // the first, which is left with its 33.
    for (const auto& [taken, left] : {std::pair("GuardVest", 17), std::pair("GuardVest", 33)}) {
        DropOnHero(fmt::format("Armors/{}", taken)).As<LootableArmor>()->CurrentDurability = 33;
        EXPECT_EQ(TextOf("Interact"), "Press to equip Guard Vest");
        // Were both taps to count, the second would swap the old armor back on. One pickup with
        // the old armor's durability shows that a single exchange took place.
        TapTwiceAtOnce("Interact");
        Step(3);
        ASSERT_EQ(Scenes::FindAll<LootableArmor>().size(), 1);
        EXPECT_EQ(First<LootableArmor>().CurrentDurability, left);
        // Removed so that the next round again finds exactly one armor in the scene.
        Destroy(First<LootableArmor>().GetObject());
    }

    // A restart reads the save again, so the exchange has to have been stored and not merely
    // shown.
    StartGame();
    EXPECT_EQ(Inventory().GetEquipedArmor()->Name, "GuardVest");
    EXPECT_EQ(Inventory().GetEquipedArmor()->CurrentDurability, 33);
    EXPECT_FALSE(Inventory().ContainsItem(Resolve<ShopPresenter>().FindItem("LeatherJacket")));
}

TEST_F(LootTest, AWeaponIsTakenOnlyOnceItHasASlotAndItsWaitEndsWithTheScene) {
    StartGame();
    const auto crowbar = DropOnHero("Weapons/Crowbar");
    // Closing the inventory without choosing a place leaves the crowbar on the ground and out of
    // the save. The second attempt chooses Place0, and that is what takes it.
    Play("tap Interact\ntap Inventory/Close\nwait 1\nexpect key CrowbarBuyed absent\ntap Interact\ntap Place0\nwait 1");
    EXPECT_FALSE(crowbar);
    EXPECT_TRUE(Store::HasKey("CrowbarBuyed"));

    DropOnHero("Weapons/Machete");
    Tap("Interact");
    // Reloads while the game is still waiting for a place to be chosen. Had that wait outlived its
    // scene, the machete could end up owned during the three seconds that follow.
    AdminCmds::ReloadLevel();
    Wait(3);
    EXPECT_FALSE(Store::HasKey("MacheteBuyed"));
}

TEST_F(LootTest, ASecondCopyOfAGunGivesAClipOfEachUnlockedTypeAndLeavesTheLabelToTheGunInHand) {
    StartWearing("ExoArmor", {{"MagnumBuyed", "Magnum"},
                              {"MagnumEquiped", "Magnum"},
                              {"0SavedInventorySlot", "Magnum"},
                              {"GuardPistolBuyed", "GuardPistol"},
                              {"GuardPistolEquiped", "GuardPistol"},
                              {"1SavedInventorySlot", "GuardPistol"},
                              {"AmmoTypeSlotGuardPistol1", 1}});
    const auto pistol = Resolve<ShopPresenter>().FindItem("GuardPistol").As<WeaponItem>();
    const auto copy = DropOnHero("Weapons/GuardPistol");
    // Two taps at once, so a copy that could be taken twice would show up as two clips of each
    // type.
    TapTwiceAtOnce("Interact");

    std::vector<float> carried;
    // In the order of the gun's own types. The save unlocks the second one and not the third,
    // hence two clips and a 0.
    for (const auto& type : pistol->BulletTypes) carried.push_back(float(Inventory().GetEquipedBulletCount(type)));
    EXPECT_THAT(carried, ElementsAre(pistol->ItemStats->ammo, pistol->ItemStats->ammo, 0));
    // The Magnum in the first place is in hand, so its empty count has to stay when the pistol
    // receives its rounds.
    EXPECT_EQ(TextOf("Fire/AmmoCount"), "0/0");
    EXPECT_FALSE(copy);
}

} // namespace

} // namespace game
