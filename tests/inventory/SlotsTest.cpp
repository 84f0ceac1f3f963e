/*
 * Checks the slots of the inventory window and the quick bar: loading and exchanging ammunition,
 * swapping weapons, throwing grenades, using consumables and following the worn armor's limits.
 * Most tests start from a save, set the figures that matter, tap a slot and then compare labels,
 * counts and saved keys. The window and the quick bar show the same stacks, so a change made
 * through one is often checked in the other. Much of the work takes time, and the waits are part
 * of what is tested: they show what is still blocked, what has already been spent and what an
 * interruption must leave alone.
 */
#include "engine/ui/Text.h"
#include "inventory/InventoryTest.h"
#include "inventory/Labels.h"
#include "inventory/window/ExchangeAmmoPanel.h"
#include "player/movement/PlayerAnimationView.h"
#include "player/vitals/PlayerModel.h"
#include "player/weapons/HandGrenade.h"

namespace game {
namespace {

using testing::ElementsAre;

class SlotsTest : public InventoryTest {
protected:
    /// The pistol, with its second type unlocked and five rounds of its first in the clip.
    void StartWithPistol(const std::vector<std::string>& weapons, int carriedBall, int carriedHollow = 0) {
        StartGame(Saved("ExoArmor", weapons,
                        {{"GuardPistolBulletCount", 5},
                         {"GuardPistolBulletName", "PistolBall"},
                         {"AmmoTypeSlotGuardPistol1", 1},
                         {"PistolBallInventoryEquipedBulletCount", carriedBall},
                         {"PistolHollowInventoryEquipedBulletCount", carriedHollow}}));
        // Fixes the clip at 12 rounds whatever the data says, since the sums in the tests build on
        // it. The window is then opened because the ammunition buttons sit in its slots.
        Figures(Pistol()).ammo = 12;
        Tap("Backpack");
    }
    static WeaponItem& Pistol() { return Weapon("GuardPistol"); }
    // Waits for the reload to finish, because the rounds move to the clip at its end and not at
    // the tap.
    void TapAmmo(int slot, int type) {
        Tap(Slot(slot).AmmoInvSlots[type]->ActionButton);
        WaitForReload();
    }
    static std::string AmmoLabel() { return Inventory().OuterInventory->AmmoCountText->GetText(); }
};

TEST_F(SlotsTest, ATapFillsTheClipNoFurtherThanItHoldsAndTheNextEmptiesIt) {
    StartWithPistol({"GuardPistol"}, 30);
    TapAmmo(0, 0);
    // The clip holds 5 of 12, so it takes 7 of the 30 carried and leaves 23. The second tap finds
    // it full and returns the 12: 23 + 12 = 35.
    EXPECT_EQ(AmmoLabel(), "12/23");
    TapAmmo(0, 0);
    EXPECT_EQ(AmmoLabel(), "0/35");
    StartGame();
    // An emptied clip must stay empty through a restart rather than being filled from the carried
    // rounds.
    EXPECT_EQ(AmmoLabel(), "0/35");
}

TEST_F(SlotsTest, LoadingASpareGunLoadsThatGunAndDrawsIt) {
    StartWithPistol({"Crowbar", "GuardPistol"}, 4);
    TapAmmo(1, 0);
    // Loading the gun in slot 1 trades places with the crowbar, and its clip takes the 4 carried
    // rounds, 5 + 4 = 9, which is short of 12.
    EXPECT_THAT(Weapons(), ElementsAre("GuardPistol", "Crowbar", ""));
    EXPECT_EQ(AmmoLabel(), "9/0");
    Shop().UnequipItem(Pistol(), false);
    EXPECT_THAT(Weapons(), ElementsAre("", "Crowbar", ""));
}

TEST_F(SlotsTest, SwitchingTypesKeepsEveryRoundAndEachButtonsOwnCount) {
    StartWithPistol({"GuardPistol"}, 3, 20);
    TapAmmo(0, 1);
    EXPECT_EQ(Pistol().EquipedBullet->Stats->Name, "PistolHollow");
    // The 5 balls in the clip go back first, 3 + 5 = 8, and then 12 of the 20 hollow rounds are
    // loaded, leaving 8.
    EXPECT_EQ(AmmoLabel(), "12/8");
    Inventory().EquipBullets(items::Bullet("PistolHollow"), 1, false);
    // Points the exchange panel at the balls while the hollow rounds are loaded, so that a button
    // taking its count from the wrong type would show. One more hollow round makes the two counts
    // differ, 8 and 9.
    First<ExchangeAmmoPanel>().Initialize(items::Bullet("PistolBall"));
    EXPECT_EQ(Slot(0).AmmoInvSlots[0]->AmmoCountText->GetText(), "8");
    EXPECT_EQ(Slot(0).AmmoInvSlots[1]->AmmoCountText->GetText(), "9");
    EXPECT_FALSE(Slot(0).AmmoInvSlots[2]->GetObject().ActiveSelf());
}

TEST_F(SlotsTest, RoundsThatComeWhileTheWindowIsClosedShowOnceItOpens) {
    StartWithPistol({"GuardPistol"}, 30);
    const Text& count = *Slot(0).AmmoInvSlots[0]->AmmoCountText;
    const Text& weight = *Inventory().View->GetOccupiedAmmoText();
    Tap("Inventory/Close");
    Inventory().EquipBullets(items::Bullet("PistolBall"), 10, false);
    Inventory().UpdateAmmoUIInSlots();
    // Even the explicit update leaves the labels of the closed window as they were; they are
    // redrawn when it opens.
    EXPECT_EQ(count.GetText(), "30");
    const std::string before = weight.GetText();

    Tap("Backpack");
    EXPECT_EQ(count.GetText(), "40");
    EXPECT_NE(weight.GetText(), before);
    EXPECT_EQ(weight.GetText(), WeightText(Inventory().GetEquippedWeight(), Inventory().GetMaxWeight()));
}

TEST_F(SlotsTest, AReloadThatIsCutShortLoadsNothing) {
    StartWithPistol({"GuardPistol", "Crowbar"}, 30);
    Tap(Slot(0).AmmoInvSlots[0]->ActionButton);
    Step(3);
    // The swap below must land in the middle of the reload, or it would not cut anything short.
    ASSERT_TRUE(Pistol().IsReloading);
    Inventory().SwapSlots(1, false).Forget();
    WaitForReload();
    EXPECT_THAT(Weapons(), ElementsAre("Crowbar", "GuardPistol", ""));
    // Clip and carried rounds are both untouched, so a broken reload needs no rounds given back.
    EXPECT_EQ(Pistol().EquipedBulletCount, 5);
    EXPECT_EQ(Carried("PistolBall"), 30);
}

TEST_F(SlotsTest, ARefusedTapFlashesWhatIsShortAndLeavesItAsItWas) {
    StartWithPistol({"GuardPistol"}, 10);
    // Runs a tap that must be refused, checks that the label changes color at once, and after two
    // seconds that color and scale are back. The refusal itself may not alter anything.
    const auto expectFlash = [&](const std::function<void()>& tap, const Text& label) {
        const Color before = label.Color;
        ExpectNoChange(tap);
        EXPECT_NE(label.Color, before);
        Wait(2);
        EXPECT_EQ(label.Color, before);
        EXPECT_FLOAT_EQ(label.GetObject().Scale().x, 1);
    };
    const auto tapAmmo = [&](int type) { return [this, type] { Tap(Slot(0).AmmoInvSlots[type]->ActionButton); }; };
    // No hollow rounds are carried, so the count on their own button is what is short.
    expectFlash(tapAmmo(1), *Slot(0).AmmoInvSlots[1]->AmmoCountText);

    Inventory().EquipBullets(items::Bullet("PistolHollow"), 10, false);
    // Sets the allowance to exactly what is carried. Changing to hollow rounds would first put the
    // 5 balls back among the carried ones, over the allowance, so the weight flashes.
    Inventory().Model->MaxAmmoWeight = Inventory().GetEquippedWeight();
    expectFlash(tapAmmo(1), *Inventory().View->GetOccupiedAmmoText());
    // A clip of 5 is now full, so the tap means emptying it, and that is refused for the same want
    // of allowance.
    Figures(Pistol()).ammo = 5;
    expectFlash(tapAmmo(0), *Inventory().View->GetOccupiedAmmoText());

    // A gun that is empty, with none of its rounds carried.
    Tap("Inventory/Close");
    Inventory().UnequipBullets(items::Bullet("PistolBall"), 10, false);
    Pistol().SetAmmoInClip(0);
    expectFlash([this] { Tap("Reload"); }, *Inventory().OuterInventory->AmmoCountText);
}

TEST_F(SlotsTest, TheExchangeIsLimitedByTheStockAndTheAllowance) {
    StartGame(Saved("", {}, {{"MagnumLeadInventoryEquipedBulletCount", 105}}));
    BulletModel& round = items::Bullet("MagnumLead");
    round.Stats->Weight = 0.5f;
    // The 105 carried rounds weigh 52.5, so an allowance of 60 leaves 7.5, room for 15 more.
    Inventory().SetMaxAmmoWeight(60);
    OpenShop("Ammo");
    ExchangeAmmoPanel& panel = First<ExchangeAmmoPanel>();

    Inventory().AddBullet(round, 10);
    panel.Initialize(round);
    // With 10 in stock the stock is the tighter limit; with 50 it is the allowance, and the slider
    // stops at 15.
    EXPECT_EQ(panel.GetMaxAmmoToEquip(), 10);
    Inventory().AddBullet(round, 40);
    panel.Initialize(round);
    Step();
    // Pulls far enough to reach the end of the slider, so that its own limit sets the amount.
    Drag("Exchange/Take/Slider", {600, 0});
    EXPECT_EQ(TextOf("Exchange/Take/Amount"), "15/50");
    EXPECT_EQ(TextOf("Exchange/Weight"), "Занято места\n60.0/60");
    Tap("Exchange/Take/Confirm");
    // 15 rounds move: 50 - 15 = 35 stay in stock and 105 + 15 = 120 are carried, weighing exactly
    // 60. Leaving them all brings the stock to 35 + 120 = 155.
    EXPECT_EQ(std::pair(Stock("MagnumLead"), Carried("MagnumLead")), std::pair(35, 120));

    Drag("Exchange/Leave/Slider", {600, 0});
    Tap("Exchange/Leave/Confirm");
    EXPECT_EQ(std::pair(Stock("MagnumLead"), Carried("MagnumLead")), std::pair(155, 0));
}

TEST_F(SlotsTest, PuttingAwayTheWeaponInHandEmptiesTheHand) {
    StartGame(Saved("ExoArmor", {"Crowbar", "Machete"}));
    Inventory().UnequipItemInSlot(Item("Crowbar"), false);
    EXPECT_THAT(Weapons(), ElementsAre("", "Machete", ""));
    EXPECT_EQ(Resolve<PlayerAnimationView>().Animator->GetInteger("WeaponID"), PlayerAnimationView::NO_WEAPON);
    // The weapon is no longer recorded as equipped but is still owned.
    EXPECT_FALSE(Store::HasKey("CrowbarEquiped"));
    EXPECT_TRUE(Inventory().ContainsItem(Item("Crowbar")));

    // With true the armor is given up, not just taken off. The jersey is the exception and stays
    // owned even then.
    Inventory().UnequipItemInSlot(Item("ExoArmor"), true);
    Inventory().UnequipItemInSlot(Item("Bum's Jersey"), true);
    EXPECT_FALSE(Inventory().ContainsItem(Item("ExoArmor")));
    EXPECT_TRUE(Inventory().ContainsItem(Item("Bum's Jersey")));
}

TEST_F(SlotsTest, TheArmorOpensItsSlotsAndNoMore) {
    StartGame(Saved("ExoArmor", {"Crowbar", "Machete"}, {{"BandageBuyed", 3}, {"BandageEquiped", 3}}));
    BaseItem::Level& level = Figures(Item("ExoArmor"));
    level.slots_weapons = 1;
    level.throwing_slots = 0;
    level.slots_items = 2;
    level.throwing = 4;
    // Applies the changed figures to the armor that is already worn, without equipping it again.
    Inventory().EnableSlotsWithEquipedArmor(dynamic_cast<ArmorItem&>(Item("ExoArmor")));

    const auto shown = [](const auto& slots) {
        std::vector<int> ids;
        for (const auto& slot : slots)
            if (slot->GetObject().ActiveSelf()) ids.push_back(slot->Id);
        return ids;
    };
    EXPECT_THAT(shown(Inventory().View->InventorySlots), ElementsAre(0, 3, 4, 5));
    // The quick bar shows one slot fewer than the window: id 3 is absent there while
    // throwing_slots is 0.
    EXPECT_THAT(shown(Inventory().OuterInventory->OuterSlots), ElementsAre(0, 4, 5));
    // The limit of a grenade stack comes from throwing, a figure separate from the number of
    // throwing slots.
    EXPECT_EQ(Inventory().GetOuterGrenadeSlot()->MaxCountInSlot, 4);
    // What a shut slot holds stays there.
    EXPECT_EQ(Slot(1).Item->Name, "Machete");
}

TEST_F(SlotsTest, ANarrowedWindowIsWholeAgainOnceReopened) {
    StartGame(Saved("ExoArmor", {"Crowbar"}));
    InventoryView& window = *Inventory().View;
    int opened = 0;
    window.OnInventoryOpened.Subscribe([&] { ++opened; });
    OpenShop("Weapons");
    Tap("ShopBackpack");
    for (const auto region : {InventoryView::InventoryRegion::Armor, InventoryView::InventoryRegion::None}) {
        window.ShowInventoryRegion(region);
        Step();
        Tap("Weapon0");
        // Slot 0 holds the Crowbar, but neither narrowed state includes the weapons, so the tap
        // must not reach it.
        EXPECT_FALSE(IsShown("Stats/Name")) << int(region);
    }
    window.InventorySetActive(true);
    Step();
    Tap("Weapon0");
    EXPECT_EQ(TextOf("Stats/Name"), "Crowbar");
    // Once from the backpack button and once from setting the window active while it was already
    // shown. Narrowing it does not count as opening.
    EXPECT_EQ(opened, 2);
}

TEST_F(SlotsTest, ASwapLocksOutOtherSwapsAndGrenadesForHalfASecond) {
    StartGame(Saved("ExoArmor", {"Crowbar", "Machete", "FireAxe"}));
    Tap("QuickWeapon2");
    Tap("QuickWeapon1");
    // The first tap swaps slots 0 and 2. The second comes within the lock and is dropped, so the
    // Machete stays in slot 1. The new order is saved at once, without waiting for the lock to
    // end.
    EXPECT_THAT(Weapons(), ElementsAre("FireAxe", "Machete", "Crowbar"));
    EXPECT_EQ(Store::GetString("0SavedInventorySlot"), "FireAxe");
    EXPECT_EQ(Store::GetString("2SavedInventorySlot"), "Crowbar");
    EXPECT_FALSE(Inventory().GetOuterGrenadeSlot()->SlotButton->Interactable);
    Wait(0.5f);
    EXPECT_TRUE(Inventory().GetOuterGrenadeSlot()->SlotButton->Interactable);
}

TEST_F(SlotsTest, AThrowTakesASecondAndOneGrenade) {
    StartGame(Saved("ExoArmor", {}, {{"PipeBombBuyed", 12}, {"PipeBombEquiped", 10}}));
    // The limit drops to 3 while 10 are loaded, which leaves a stack above its bound for the throw
    // to bring down.
    Inventory().GetOuterGrenadeSlot()->UpdateMaxCountInSlot(3);
    Tap("QuickGrenade");
    Tap("QuickGrenade");
    Wait(0.3f);
    // The grenade appears some time after the tap: not yet at 0.3 seconds, but by 0.6. The second
    // tap falls into the first throw, so a single grenade is out.
    EXPECT_FALSE(Scenes::Find<HandGrenade>());
    Wait(0.3f);
    EXPECT_EQ(Scenes::FindAll<HandGrenade>().size(), 1u);
    EXPECT_FALSE(Resolve<PlayerModel>().CanMove);
    // Spent as it leaves the hand, and the stack above the limit drops to it in the window too.
    EXPECT_EQ(Store::GetInt("PipeBombBuyed"), 11);
    // One of the 10 is thrown and the remaining 9 are cut to the limit of 3. The cut affects what
    // is loaded, not what is owned, which falls from 12 to 11.
    EXPECT_EQ(Store::GetInt("PipeBombEquiped"), 3);
    EXPECT_EQ(Inventory().GetSlotWithGrenade(items::Grenade("PipeBomb"))->CountInSlot, 3);
    Wait(0.5f);
    EXPECT_TRUE(Resolve<PlayerModel>().CanMove);
    EXPECT_EQ(Store::GetInt("PipeBombBuyed"), 11);
}

TEST_F(SlotsTest, AGrenadeInTheAirIsSpentWhenTheSceneEnds) {
    StartGame(Saved("ExoArmor", {}, {{"PipeBombBuyed", 12}, {"PipeBombEquiped", 3}}));
    Tap("QuickGrenade");
    Wait(0.7f);
    ASSERT_TRUE(Scenes::Find<HandGrenade>());
    // The restart comes before the grenade is done. It must be neither given back nor counted
    // twice: 12 - 1 = 11 owned and 3 - 1 = 2 loaded.
    StartGame();
    EXPECT_THAT(Loadout(), testing::HasSubstr("PipeBomb: 11, loaded 2"));
}

TEST_F(SlotsTest, StacksStayWithinTheirBounds) {
    StartGame(Saved("ExoArmor", {}));
    InventoryPresenter& inventory = Inventory();
    GrenadeSlot& grenades = *inventory.GetAllSlotsWithType<GrenadeSlot>().front();
    grenades.Initialize(items::Grenade("PipeBomb"), inventory, 12);
    EXPECT_EQ(grenades.GrenadeCountText->GetText(), "12");
    // The number is an amount to take away, not a new count. Taking the whole 12 clears the item
    // and its outline along with the label.
    grenades.UpdateCountInSlot(inventory, 12);
    EXPECT_FALSE(grenades.GrenadeItem);
    EXPECT_EQ(grenades.GrenadeCountText->GetText(), "0");
    EXPECT_FALSE(grenades.Outline->GetObject().ActiveSelf());

    PMIOuterSlot& quick = *inventory.GetOuterPMISlot();
    quick.UpdateMaxCountInSlot(3);
    PMISlot& consumables = *inventory.GetAllSlotsWithType<PMISlot>().front();
    consumables.Initialize(items::Consumable("Bandage"), inventory, 7);
    // The limit was set on the quick slot, yet it also cuts the stack in the window from 7 to 3.
    EXPECT_EQ(consumables.CountInSlot, 3);

    quick.UpdateMaxCountInSlot(5);
    // A negative limit is ignored, so the 5 set before it still cuts the 7 bandages below.
    quick.UpdateMaxCountInSlot(-1);
    quick.Initialize(items::Consumable("Bandage"), 7);
    EXPECT_EQ(quick.CountInSlot, 5);
    quick.SetCountInSlot(1);
    // Taking 2 from 1 stops at 0, and an empty slot lets go of its item and hides its count.
    quick.ReduceCountInSlot(2);
    EXPECT_EQ(quick.CountInSlot, 0);
    EXPECT_FALSE(quick.pmiItem);
    EXPECT_FALSE(quick.CountText->GetObject().ActiveSelf());
}

TEST_F(SlotsTest, AConsumableIsSpentOnlyWhenItTakesEffect) {
    StartGame(Saved("ExoArmor", {}, {{"EyeDropsBuyed", 5}, {"EyeDropsEquiped", 2}}));
    Tap("QuickItem1");
    Wait(0.2f);
    // The first use is still at work, so a second tap must not spend another: one dose in all,
    // from 5 owned to 4 and from 2 loaded to 1.
    ExpectNoChange([&] { Tap("QuickItem1"); });
    EXPECT_EQ(Store::GetInt("EyeDropsBuyed"), 4);
    EXPECT_EQ(Store::GetInt("EyeDropsEquiped"), 1);
}

TEST_F(SlotsTest, ConsumablesThatANewArmorHasNoRoomForAreUnloadedAndKept) {
    StartGame(
        Saved("ExoArmor", {}, {{"BandageBuyed", 6}, {"BandageEquiped", 3}, {"MedkitBuyed", 2}, {"MedkitEquiped", 2}}));
    // Leaves the jersey room for one consumable in one slot, so of 3 bandages and 2 medkits a
    // single bandage stays loaded.
    Figures(Item("Bum's Jersey")).slots_items = 1;
    Figures(Item("Bum's Jersey")).items_amount = 1;
    Shop().UnequipItem(Item("ExoArmor"), false);
    // The surplus is unloaded over some frames after the change of armor, not within the call.
    Step(21);
    EXPECT_EQ(Inventory().GetOuterPMISlot()->CountInSlot, 1);
    EXPECT_FALSE(Inventory().IsEquiped(items::Consumable("Medkit")));
    EXPECT_EQ(Store::GetInt("BandageBuyed"), 6);
    EXPECT_EQ(Store::GetInt("MedkitBuyed"), 2);
}

TEST_F(SlotsTest, AWeaponThatAPickUpReplacesIsDroppedAndNoLongerOwned) {
    StartGame(Saved("", {"Crowbar"}));
    // Taken as a pick-up, the Machete asks for a place in the window, which Place0 answers with
    // the slot of the Crowbar.
    Shop().EquipItem(Item("Machete"), true);
    Step();
    Tap("Place0");
    Step(2);
    EXPECT_THAT(Weapons(), ElementsAre("Machete", "", ""));
    EXPECT_FALSE(Inventory().ContainsItem(Item("Crowbar")));
    // Ownership must go from the save as well as from the inventory, or a restart would return a
    // weapon that also lies on the floor beside the hero.
    EXPECT_FALSE(Store::HasKey("CrowbarBuyed"));
    EXPECT_NEAR(FindInWorld("Crowbar").Position().x, Hero().Position().x, 1);
}

TEST_F(SlotsTest, APendingCloseSparesAWindowThatWasOpenedAgain) {
    StartGame();
    Inventory().View->InventorySetActive(false, 0.5f);
    // Opens the window again, to ask for a place, before the half second of the pending close is
    // over. The wait of one second passes that moment, and the window must still be there.
    Shop().EquipItem(Item("Machete"), true);
    Wait(1);
    EXPECT_TRUE(IsShown("Place0"));
}

} // namespace
} // namespace game
