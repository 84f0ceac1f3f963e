/*
 * Starts a game from a prepared save, changes what the hero wears, holds or carries, then starts
 * it again and checks that the same loadout returns. A start without entries reads the store as
 * the last game left it, so the save is the state that joins the two halves of a test, and
 * DeleteSave() separates runs within one test. The text from Loadout() is the yardstick: it is
 * read before and after a restart, and some tests also look for fixed lines in it. The last part
 * replaces the scripted steps with taps drawn from a seeded generator and also counts the
 * ammunition, so that a round lost or doubled on the way is noticed.
 */
#include "ads/RewardButton.h"
#include "engine/ui/Input.h"
#include "inventory/InventoryTest.h"
#include "playtest/monkey/Situation.h"

#include <random>

namespace game {
namespace {

using testing::ElementsAre;
using LoadoutTest = InventoryTest;

TEST_F(LoadoutTest, ANewGameOwnsOnlyTheJersey) {
    StartGame();
    EXPECT_THAT(Inventory().Model->Items, ElementsAre(Ref(Item("Bum's Jersey"))));
    EXPECT_THAT(Weapons(), ElementsAre("", "", ""));
    EXPECT_FALSE(Inventory().View->IsOpen());
}

// The figures come back uncut only if the limits of the ExoArmor are in force before the shells
// and grenades are loaded. A count trimmed to a lesser armor's limits would not match the exact
// numbers below.
TEST_F(LoadoutTest, WhatOnlyTheWornArmorAllowsComesBackWhole) {
    StartGame(Saved("ExoArmor", {"NailStick", "RiotShotgun"},
                    {{"ExoArmorItemDurability", 37},
                     {"FragShellInventoryEquipedBulletCount", 9000},
                     {"PipeBombBuyed", 4},
                     {"PipeBombEquiped", 3},
                     {"FragGrenadeBuyed", 2},
                     {"FragGrenadeEquiped", 2},
                     {"RiotShotgunStirkesForLevel", 15},
                     {"MagnumBuyed", "Magnum"},
                     {"MagnumBulletCount", 2},
                     {"MagnumBulletName", "MagnumSteel"}}));
    EXPECT_EQ(Inventory().GetCurrentArmorDefense(), 37);
    EXPECT_EQ(Carried("FragShell"), 9000);
    EXPECT_THAT(Loadout(), testing::HasSubstr("PipeBomb: 4, loaded 3\nFragGrenade: 2, loaded 2"));
    EXPECT_THAT(Weapons(), ElementsAre("NailStick", "RiotShotgun", ""));
    // NailStick is back in slot 0 although the inventory does not list it as contained. Being held
    // and being owned are separate facts.
    EXPECT_FALSE(Inventory().ContainsItem(Item("NailStick")));
    EXPECT_EQ(Weapon("RiotShotgun").CurrentStirkesForLevel, 15);
    // The Magnum is owned but sits in no slot, and its clip must still return with its two rounds
    // and their type.
    EXPECT_THAT(Loadout(), testing::HasSubstr(", 2 MagnumSteel"));
}

TEST_F(LoadoutTest, AWeaponComesBackInTheSlotWhereItWasLeft) {
    StartGame(Saved("ExoArmor", {"Crowbar", "Machete", "FireAxe"}, {{"MagnumBuyed", "Magnum"}}));
    OpenShop("Weapons");
    Tap(Item("Crowbar").ActionButton);
    // The Crowbar moves from slot 0 to slot 2 and pushes out the FireAxe, whose equipped key has
    // to go with it. Slot 0 is left empty, which gives the restart a gap to preserve.
    EquipInSlot("Crowbar", 2);
    EXPECT_FALSE(Store::HasKey("FireAxeEquiped"));
    // The button opens the window to choose a slot, and the window is closed before one is picked,
    // so the Magnum must not be recorded as equipped.
    Tap(Item("Magnum").ActionButton);
    Tap("Inventory/Close");
    EXPECT_FALSE(Store::HasKey("MagnumEquiped"));

    // Adds an equipped key for an axe that no saved slot holds. The slots decide: the axe stays in
    // the inventory, is not put into the empty slot 0, and the window does not open to ask for a
    // place.
    StartGame({{"FireAxeEquiped", "FireAxe"}});
    EXPECT_THAT(Weapons(), ElementsAre("", "Machete", "Crowbar"));
    EXPECT_FALSE(Inventory().View->IsOpen());
    EXPECT_TRUE(Inventory().ContainsItem(Item("FireAxe")));
}

TEST_F(LoadoutTest, TheQuickBarComesBackAsItWasLeft) {
    StartGame(Saved("ExoArmor", {},
                    {{"PipeBombBuyed", 4},
                     {"FragGrenadeBuyed", 2},
                     {"BandageBuyed", 2},
                     {"MedkitBuyed", 1},
                     {"GuardVestBuyed", "GuardVest"}}));
    // The tap on Grenade1 puts PipeBomb on the quick bar although FragGrenade was equipped after
    // it. The Medkit is equipped before the Bandage, the reverse of the shop's order, so a load
    // that merely walked through the shop would give a different bar.
    Row<GrenadeVendingItem>("PipeBomb").EquipGrenade();
    Row<GrenadeVendingItem>("FragGrenade").EquipGrenade();
    Tap("Backpack");
    Tap("Grenade1");
    Tap("Inventory/Close");
    Row<PMIVendingItem>("Medkit").EquipPMI();
    Row<PMIVendingItem>("Bandage").EquipPMI();
    const std::string before = Loadout();
    EXPECT_THAT(before, testing::HasSubstr("quick bar: - - - PipeBomb 4 Medkit 1 Bandage 2 -"));

    StartGame();
    EXPECT_EQ(Loadout(), before);
    // Even in a slot that a lesser armor has shut.
    Tap("Backpack");
    Tap("Grenade2");
    Tap("Inventory/Close");
    Shop().EquipItem(Item("GuardVest"), false);
    // If the vest left this slot open, the restart below would not test a shut slot, so the test
    // stops here.
    ASSERT_FALSE(Inventory().GetSlotWithGrenade(items::Grenade("FragGrenade"))->GetObject().ActiveSelf());
    const std::string shut = Loadout();
    StartGame();
    EXPECT_EQ(Loadout(), shut);

    // A save from before the quick bar was saved loads its last grenade, and its consumables in the shop's order.
    for (const char* key : {"SavedOuterGrenade", "4SavedInventorySlot", "5SavedInventorySlot"}) Store::DeleteKey(key);
    // Without those three keys the order on the bar has to be worked out afresh: Bandage now
    // precedes Medkit, though they were equipped the other way round.
    StartGame();
    EXPECT_THAT(Loadout(), testing::HasSubstr("quick bar: - - - FragGrenade 2 Bandage 2 Medkit 1 -"));
}

TEST_F(LoadoutTest, ARestartGivesBackTheSameHoweverSoonAfterAChangeOfArmorItComes) {
    std::vector<std::string> loadouts;
    // The later one lets the consumables that the jersey has no room for go back first.
    for (const int frames : {1, 60}) {
        // Without this the second pass would start from what the first one left in the store.
        DeleteSave();
        StartGame(Saved("ExoArmor", {}, {{"MedkitBuyed", 8}, {"BandageBuyed", 8}}));
        Row<PMIVendingItem>("Medkit").EquipPMI();
        Row<PMIVendingItem>("Bandage").EquipPMI();
        Shop().UnequipItem(Item("ExoArmor"), false);
        Step(frames);
        StartGame();
        // Read after the restart, not before it: one frame after the change some consumables may
        // still be waiting to go back. The second restart then shows that loading has settled the
        // save and does not change it again.
        loadouts.push_back(Loadout());
        StartGame();
        EXPECT_EQ(Loadout(), loadouts.back()) << frames;
    }
    EXPECT_EQ(loadouts.front(), loadouts.back());
    // The bandages are unloaded because the jersey has no room for them, but the eight stay owned.
    EXPECT_THAT(loadouts.back(), testing::HasSubstr("Bandage: 8, loaded 0"));
}

TEST_F(LoadoutTest, ARestartGivesBackTheSameHoweverSoonAfterAnArmorBreakItComes) {
    const StoreEntries gear = {{"PipeBombBuyed", 2},
                               {"PipeBombEquiped", 2},
                               {"8SavedInventorySlot", "PipeBomb"},
                               {"FragGrenadeBuyed", 2},
                               {"FragGrenadeEquiped", 2},
                               {"9SavedInventorySlot", "FragGrenade"},
                               {"SavedOuterGrenade", "PipeBomb"},
                               {"BandageBuyed", 2},
                               {"BandageEquiped", 2},
                               {"4SavedInventorySlot", "Bandage"},
                               {"MedkitBuyed", 4},
                               {"MedkitEquiped", 3},
                               {"5SavedInventorySlot", "Medkit"}};
    // A zombie's blow wears the armor through, or kills the hero in it, and the death's own hit breaks it.
    const std::pair<const char*, StoreEntries> breaks[] = {{"worn through", {{"ExoArmorItemDurability", 1}}},
                                                           {"killed in it", {{"PlayerHealth", 1}}}};
    for (const auto& [how, condition] : breaks) {
        std::vector<std::string> loadouts;
        // With 0 the restart comes as soon as the break is seen in the store, while 120 frames
        // leave time for delayed work. Both must end in the same loadout.
        for (const int frames : {0, 1, 120}) {
            DeleteSave();
            StoreEntries keys = Saved("ExoArmor", {"Crowbar", "FireAxe", "Machete"}, gear);
            keys.insert(condition.begin(), condition.end());
            StartGame(keys);
            Object& zombie = SpawnBesideHero("Zombies/casual", 2);
            // The armor's bought key vanishing is the sign of the break. If it does not come, the
            // rest would compare loadouts with the armor still on.
            ASSERT_TRUE(WaitUntil([] { return !Store::HasKey("ExoArmorBuyed"); })) << how;
            // Its next blows would wear the jersey.
            Destroy(zombie);
            Step(frames);
            // Read before the restart, so the running game itself must already show the final
            // loadout straight after the break, and not just the save.
            const std::string left = Loadout();
            StartGame();
            EXPECT_EQ(Loadout(), left) << how << ", " << frames << " frames after the break";
            loadouts.push_back(left);
        }
        EXPECT_EQ(loadouts.front(), loadouts.back()) << how;
        EXPECT_THAT(loadouts.back(), testing::HasSubstr("wears Bum's Jersey"));
        // The jersey keeps two weapon slots, so slot 2, which held the Machete, is empty.
        // FragGrenade drops to 0 owned, not merely 0 loaded, unlike the bandages that stay owned
        // when armor is taken off by choice.
        EXPECT_THAT(loadouts.back(), testing::HasSubstr("slot 0: Crowbar\nslot 1: FireAxe\nslot 2: \n"));
        EXPECT_THAT(loadouts.back(), testing::HasSubstr("PipeBomb: 2, loaded 2\nFragGrenade: 0, loaded 0"));
    }
}

TEST_F(LoadoutTest, NothingTouchedBeforeTheLoadoutIsBackChangesIt) {
    StartGame(Saved("ExoArmor", {"Crowbar", "Machete", "FireAxe"}, {{"MedkitBuyed", 3}, {"MedkitEquiped", 3}}));
    const std::string loadout = Loadout();
    // This has to return before the loadout is restored, or the loop below would not run and the
    // test would pass without a single touch.
    StartInGame(0);
    // Every control that the scene shows, by finger and by key, in each frame until the loadout is back.
    const std::vector<std::string> keys = {"1", "2", "3", "4", "5", "6", "I", "R", "E", "Space"};
    for (int frame = 0; !Shop().LoadoutIsRestored(); ++frame) {
        // Ends the test with a failure, instead of looping forever, if the loadout is not restored
        // within 100 frames.
        ASSERT_LT(frame, 100);
        std::vector<Touch> fingers;
        for (const auto& widget : playtest::ShownWidgets())
            if (widget->GetObject().Get<TouchArea>())
                fingers.push_back({int(fingers.size()), TouchPhase::Began, playtest::MiddleOf(widget->GetObject())});
        // The presses are posted before the step and the releases after it, so a frame sees
        // fingers and keys down together. The fingers are numbered 0, 1, 2 and so on by their
        // place in the list, which keeps the touches apart.
        for (const Touch& finger : fingers) Input::Post(finger);
        for (const auto& key : keys) Input::PostKey(key, true);
        Step();
        for (Touch& finger : fingers) Input::Post({finger.Finger, TouchPhase::Ended, finger.Position});
        for (const auto& key : keys) Input::PostKey(key, false);
    }
    // Gives whatever the last touches set going time to show before the loadouts are compared.
    Wait(3);
    EXPECT_EQ(Loadout(), loadout);
}

/// Taps whatever a finger could reach in the shop and the inventory, and restarts now and then.
class RandomShopperTest : public InventoryTest, public testing::WithParamInterface<unsigned> {
protected:
    // Builds a list of the controls that can be reached, draws one and taps it. The list must not
    // be empty, because the index is a remainder of its size; the caller sees to that by opening
    // the shop when both windows are closed.
    void TapAnything() {
        std::vector<Ref<TouchArea>> controls;
        for (const auto& control : Scenes::FindAll<TouchArea>()) {
            const Object& object = control->GetObject();
            if (!IsShown(object) || control->GetObject().Get<RewardButton>() || !playtest::TouchPointOf(object))
                continue;
            // What leads deeper gets more taps than what leads away, or little would ever be bought.
            const bool leadsAway = object.Name == "Close" || object.Name.ends_with("Tab");
            // An entry is a chance to be drawn. With one Close and two cards the list has 1 + 2 +
            // 2 = 5 entries, so Close is drawn one time in five.
            controls.insert(controls.end(), leadsAway ? 1 : 2, control);
        }
        Tap(controls.at(_chance() % controls.size())->GetObject());
        // Waits 0 to 19 frames, so the next tap may come at once, while the effects of this one
        // are still running.
        Step(int(_chance() % 20));
    }

    /// Stock, carried and in clips.
    static int Rounds(const std::string& type) {
        int rounds = Stock(type) + Carried(type);
        for (const auto& item : Shop().Model->Items) {
            const auto gun = item.As<WeaponItem>();
            // Skips what is not a gun, guns with no round type set, and guns loaded with another
            // type.
            if (!gun || !gun->EquipedBullet || gun->EquipedBullet->Stats->Name != type) continue;
            EXPECT_LE(gun->EquipedBulletCount, gun->ItemStats->ammo) << gun->Name;
            rounds += gun->EquipedBulletCount;
        }
        return rounds;
    }

    void ExpectEveryRoundWasBought() {
        for (const auto& type : items::Ammunition()) {
            // The default makes a type that was not yet bought count as 0 sold. If 200 were
            // stocked and 170 remain, 30 were sold, and stock, carried rounds and clips must add
            // up to 30.
            const int sold = type.Stock - Store::GetInt(type.Name + "RemainingItemInVending", type.Stock);
            EXPECT_EQ(Rounds(type.Name), sold) << type.Name;
        }
    }

    // Seeded with the test's parameter, so a seed that fails draws the same numbers when it is run
    // again.
    std::mt19937 _chance{GetParam()};
};

TEST_P(RandomShopperTest, FindsTheSameLoadoutAfterARestart) {
    // The save holds no rounds, because the count above compares what the hero has with what the
    // shop sold. The second ammunition type of both guns is unlocked, so switching types is within
    // reach of the taps.
    StartGame(Saved("RiotArmor", {"GuardPistol", "RiotShotgun"},
                    {{"PieceCount", 300}, {"AmmoTypeSlotGuardPistol1", 1}, {"AmmoTypeSlotRiotShotgun1", 1}}));
    for (int visit = 0; visit < 3 && !HasFailure(); ++visit) {
        for (int taps = 0; taps <= 200 && !HasFailure(); ++taps) {
            if (!Shop().View->ShopPanelIsActive() && !Inventory().View->IsOpen()) OpenShop("Ammo");
            TapAnything();
            Weapons();
            if (taps % 10 == 0) ExpectEveryRoundWasBought();
        }
        // Reloads, swaps and other delayed work must be over before the loadout is read, or the
        // restart would be compared with a half-finished change.
        Shop().View->ShopPanelSetActive(false);
        Wait(10);
        const std::string after = Loadout();
        StartGame();
        EXPECT_EQ(Loadout(), after);
    }
    // Proves that the shopper spent something; a run that merely opened and closed windows would
    // fail here.
    EXPECT_LT(Coins(), RICH);
}

INSTANTIATE_TEST_SUITE_P(Seeds, RandomShopperTest, testing::Values(1, 2, 3));

} // namespace
} // namespace game
