/*
 * Takes a weapon's ammo upgrade from the offer in the shop to the unlocked round, mostly by
 * tapping buttons. Paying starts a timer, and when it ends the next ammo slot opens and a notice,
 * kept under a SaveUpgradeItem key, can be shown. Cases set the timer to its end instead of
 * waiting for it, and restart the game to see what the save brings back.
 */
#include "ads/RewardButton.h"
#include "core/TimerManager.h"
#include "engine/ui/Text.h"
#include "inventory/InventoryTest.h"
#include "inventory/upgrades/ADSPanel.h"
#include "inventory/upgrades/UpgradeInfoPanel.h"

namespace game {
namespace {

class AmmoUpgradeTest : public InventoryTest {
protected:
    // The name joins weapon and round, so FinishUpgrade ends only GuardPistol's upgrade to
    // PistolHollow.
    static constexpr const char* TIMER = "AmmoUpgradeTimerGuardPistolPistolHollow";

    static AmmoUpgradePanel& Panel() { return *Stats().AmmoUpgradePanel; }
    static BulletStats& Hollow() { return *items::Bullet("PistolHollow").Stats; }
    void OpenOffer(std::string_view weapon) {
        OpenShop("Weapons");
        Tap(Item(weapon).StatsButton);
        Tap(Stats().AmmoSlots[1]->ActionButton);
    }
    // Only the offer is closed. The stats panel stays open, which some cases go on to use and
    // others close first.
    void StartUpgrade(std::string_view weapon) {
        OpenOffer(weapon);
        Tap(Panel().UpgradeButton);
        Tap("AmmoUpgrade/Close");
    }
    void FinishUpgrade() {
        Resolve<TimerManager>().SetTimerRemainingTime(TIMER, 0);
        Step(2);
    }
};

TEST_F(AmmoUpgradeTest, AnUpgradeIsPaidOnceAndThenOffersTheNextType) {
    StartGame(Saved("", {"GuardPistol"}));
    Hollow().UpgradeTime = 30;
    OpenOffer("GuardPistol");
    EXPECT_EQ(Panel().UpgradeTime->GetText(), "00:30:00");
    Inventory().SetCoins(Hollow().UpgradePrice - 1);
    ExpectNoChange([&] { Tap(Panel().UpgradeButton); });
    // ExpectNoChange forgets earlier sounds before it acts, so the refusal belongs to that tap.
    EXPECT_TRUE(Heard("ui/refuse"));

    Inventory().SetCoins(2 * Hollow().UpgradePrice);
    Tap(Panel().UpgradeButton);
    // Starting the running upgrade a second time must not be charged: of twice the price, one
    // price is left.
    Panel().TimerStarted(Weapon("GuardPistol"), items::Bullet("PistolHollow"));
    EXPECT_EQ(Coins(), Hollow().UpgradePrice);
    Wait(2);
    EXPECT_THAT(Panel().UpgradeTime->GetText(), testing::StartsWith("00:29:5"));

    FinishUpgrade();
    EXPECT_EQ(Slot(0).AmmoInvSlots[1]->Name, "PistolHollow");
    EXPECT_TRUE(Panel().UpgradeButton->Interactable);
    EXPECT_EQ(Panel().UpgradeCost->GetText(), std::to_string(items::Bullet("PistolSteel").Stats->UpgradePrice));
    EXPECT_EQ(TextOf("AmmoUpgrade/Goods"), "Unlock PistolSteel");
}

TEST_F(AmmoUpgradeTest, AnUpgradeThatEndsLeavesThePanelsOfAnotherWeaponAlone) {
    StartGame(Saved("", {"GuardPistol"}));
    StartUpgrade("GuardPistol");
    Tap("Stats/Close");
    OpenOffer("RiotShotgun");
    FinishUpgrade();
    EXPECT_TRUE(Store::HasKey("AmmoTypeSlotGuardPistol1"));
    // RiotShotgun's panels are open and must still list its own rounds after the other weapon's
    // upgrade has ended.
    EXPECT_EQ(Stats().AmmoSlots[0]->Name, "Buckshot");
    EXPECT_EQ(Panel().AmmoSlots[0]->Name, "Flechette");
}

TEST_F(AmmoUpgradeTest, OnlyAnEarnedRewardShortensTheWait) {
    StartGame(Saved("", {"GuardPistol"}));
    StartUpgrade("GuardPistol");
    Tap(Stats().ADSButton);
    Stats().ADSPanel->ReduceTimePercent = 25;
    Resolve<TimerManager>().SetTimerRemainingTime(TIMER, 600);
    // The unearned reward goes first and leaves 600, which the earned one then cuts by 25 percent
    // to 450.
    for (const auto& [earned, left] : {std::pair(false, 600), std::pair(true, 450)}) {
        Named<RewardButton>("ShortenUpgrade").OnShowFullVideo.Raise(earned);
        EXPECT_EQ(Resolve<TimerManager>().GetRemainingTime(TIMER), left);
    }
}

TEST_F(AmmoUpgradeTest, UpgradesEndWhileTheGameIsClosedAndEachKeepsItsNotice) {
    StartGame(Saved("", {"GuardPistol"}));
    StartUpgrade("GuardPistol");
    StartGame();
    EXPECT_FALSE(Store::HasKey("AmmoTypeSlotGuardPistol1"));
    StartUpgrade("RiotShotgun");
    Close();
    Away(24 * 60);

    StartGame();
    EXPECT_TRUE(Slot(0).AmmoInvSlots[1]->GetObject().ActiveSelf());
    OpenShop("Weapons");
    Step(2);
    EXPECT_EQ(TextOf("Notice0/Text"), "GuardPistol\nPistolHollow");
    EXPECT_EQ(TextOf("Notice1/Text"), "RiotShotgun\nFlechette");
    // The notice keys and the timer names contain this word, so nothing of either upgrade is left
    // in the save once its notice was shown.
    EXPECT_THAT(SavedProgress(), testing::Not(testing::HasSubstr("Upgrade")));
}

TEST_F(AmmoUpgradeTest, AnUpgradeThatStillRunsIsNotListedAsFinished) {
    StartGame(Saved("", {"GuardPistol"}));
    for (const char* weapon : {"RiotShotgun", "GuardPistol"}) {
        StartUpgrade(weapon);
        Tap("Stats/Close");
    }
    FinishUpgrade();
    Tap("Shop/Close");
    OpenShop("Weapons");
    Step(2);
    // RiotShotgun started first and has cell 0, but only the timer of GuardPistol, in cell 1, was
    // ended. The other notice stays stored until its own upgrade is done.
    EXPECT_TRUE(IsShown("Notice1"));
    EXPECT_FALSE(IsShown("Notice0"));
    EXPECT_TRUE(Store::HasKey("SaveUpgradeItem_0"));
}

TEST_F(AmmoUpgradeTest, WithNoFreeCellTheUpgradeGoesAheadWithoutANotice) {
    StartGame(Saved("", {"GuardPistol"}));
    for (const auto& cell : Scenes::FindAll<UpgradeInfoCell>(true))
        Store::SetString(fmt::format("SaveUpgradeItem_{}", cell->Id), "Magnum,MagnumSteel");
    StartUpgrade("GuardPistol");
    EXPECT_TRUE(Resolve<TimerManager>().IsTimerRunning(TIMER));
    // The comma tells a notice from the weapon's other entries, which also hold its name.
    EXPECT_THAT(SavedProgress(), testing::Not(testing::HasSubstr("GuardPistol,")));
}

TEST_F(AmmoUpgradeTest, ABadNoticeIsDeletedAndCostsNoGoodOne) {
    StartGame({{"SaveUpgradeItem_0", "Magnum,NoSuchRound"}, {"SaveUpgradeItem_1", "Magnum,MagnumSteel"}});
    OpenShop("Weapons");
    const auto showNotices = [&] {
        Shop().View->UpgradeInfoPanelSetActive(true);
        Step(2);
    };
    // A notice is two names with one comma between them. One name or three parts is reported and
    // deleted, while two parts with an unknown round, as in item 0, are not shown but stay stored.
    for (const char* bad : {"Magnum", "Magnum,MagnumSteel,1"}) {
        Store::SetString("SaveUpgradeItem_2", bad);
        ExpectError("Некорректный формат данных для ключа!");
        showNotices();
        EXPECT_FALSE(Store::HasKey("SaveUpgradeItem_2"));
    }
    showNotices();
    EXPECT_FALSE(IsShown("Notice0"));
    EXPECT_TRUE(IsShown("Notice1"));
    EXPECT_TRUE(Store::HasKey("SaveUpgradeItem_0"));
}

} // namespace
} // namespace game
