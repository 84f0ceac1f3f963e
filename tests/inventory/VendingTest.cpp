/*
 * Drives the shop through its rows: buying packs, equipping what was bought, and refilling the
 * stock by timer, advert or direct call. Tests start a game from chosen save entries, act on a row
 * or on the update system, then compare the row's texts, the inventory and the saved keys, which
 * have to agree. The saved stock outlives Close, so the refill test can shut the game, let time
 * pass and start it again. Rows and systems are looked up after each start, since they belong to
 * the running game.
 */
#include "core/TimerManager.h"
#include "engine/ui/Text.h"
#include "inventory/InventoryTest.h"
#include "inventory/vending/ShopUpdateSystem.h"

namespace game {
namespace {

using testing::ElementsAre;
using VendingTest = InventoryTest;

TEST_F(VendingTest, APackIsSoldWholeOrNotAtAll) {
    StartGame();
    for (const auto& [page, name] :
         {std::pair("Ammo", "PistolBall"), std::pair("Grenades", "PipeBomb"), std::pair("Medicine", "Bandage")}) {
        OpenShop(page);
        VendingItem& row = Row(name);
        const Color stockColor = row.RemainingItemInShopText->Color;
        // With packs of 5 and a stock of 3 the money would do, yet nothing may be sold, not even
        // the 3. This case stays silent; the refusal sound belongs to a lack of coins, which the
        // next step checks with one coin too few.
        row.BuyItemCount = 5;
        row.RemainingItemInShop = 3;
        Inventory().SetCoins(row.Price);
        ExpectNoChange([&] { Tap(row.BuyButton); });
        EXPECT_FALSE(Heard("ui/refuse"));

        row.RemainingItemInShop = 5;
        Inventory().SetCoins(row.Price - 1);
        ExpectNoChange([&] { Tap(row.BuyButton); });
        EXPECT_TRUE(Heard("ui/refuse"));

        // Price is for the whole pack: paying exactly that leaves no coins and adds all 5 items.
        // The stock falls from 5 to 0, which turns the figure red and disables the button.
        Inventory().SetCoins(row.Price);
        Tap(row.BuyButton);
        EXPECT_EQ(Coins(), 0);
        EXPECT_EQ(row.ItemInInventoryText->GetText(), "5");
        EXPECT_EQ(row.RemainingItemInShopText->Color, colors::RED);
        EXPECT_FALSE(row.BuyButton->Interactable);

        // A restock flashes the figure back to its own colour, and selling out during that flash leaves it red.
        row.ItemCountOnUpdate = row.BuyItemCount;
        // The first pass lets the flash run out, so the figure settles on the colour noted before
        // the sale. The second buys half a second into the flash. As a restock brings exactly one
        // pack here, that purchase sells the row out, and the end of the flash must not paint over
        // the red.
        for (const Color settled : {stockColor, colors::RED}) {
            row.UpdateItemCount();
            Wait(0.5f);
            if (settled == colors::RED) {
                Inventory().SetCoins(row.Price);
                Tap(row.BuyButton);
            }
            Wait(1.5f);
            EXPECT_EQ(row.RemainingItemInShopText->Color, settled) << name;
        }
    }
}

TEST_F(VendingTest, APackForASpareGunDrawsItAndLoadsItOnceThePageIsLeft) {
    StartGame(Saved("ExoArmor", {"Crowbar", "Machete", "GuardPistol"}));
    OpenShop("Ammo");
    Tap(Row("PistolBall").BuyButton);
    Wait(4);
    const int pack = Row("PistolBall").BuyItemCount;
    // The pistol has changed places with the Crowbar, while the Machete keeps the middle.
    EXPECT_THAT(Weapons(), ElementsAre("GuardPistol", "Machete", "Crowbar"));
    // Nothing is loaded while the page is open: the whole pack is still carried.
    EXPECT_EQ(Carried("PistolBall"), pack);

    Tap("Shop/Close");
    WaitForReload();
    EXPECT_GT(Weapon("GuardPistol").EquipedBulletCount, 0);
    // Rounds only move between clip, carried ammunition and stock, so the three together still
    // make one pack.
    EXPECT_EQ(Weapon("GuardPistol").EquipedBulletCount + Carried("PistolBall") + Stock("PistolBall"), pack);
}

TEST_F(VendingTest, TwoGunsOfOneCaliberShareOnePack) {
    StartGame(Saved("ExoArmor", {"GuardPistol", "StingerSMG"}));
    WeaponItem& smg = Weapon("StingerSMG");
    // Both the list of types and the loaded type are changed, so that the second gun takes the
    // same rounds as the pistol; the slot is then told of the new type.
    smg.BulletTypes[0] = smg.EquipedBullet = items::Bullet("PistolBall");
    Slot(1).ChangeAmmoSlots(smg, Inventory());
    OpenShop("Ammo");
    Tap(Row("PistolBall").BuyButton);
    Tap("Shop/Close");
    Wait(10);
    // The second gun ends up in front. The sum below proves that the pack was shared out between
    // the two guns and not counted once for each.
    EXPECT_EQ(Weapons().front(), "StingerSMG");
    EXPECT_EQ(Weapon("GuardPistol").EquipedBulletCount + smg.EquipedBulletCount + Carried("PistolBall"),
              Row("PistolBall").BuyItemCount);
}

TEST_F(VendingTest, APackThatIsTooHeavyStaysInTheStock) {
    StartGame(Saved("", {"Crowbar", "GuardPistol"}));
    // With no weight allowed for ammunition the sale still goes through, but the pack lands in the
    // stock. No rounds are carried, so the pistol is not drawn and the Crowbar stays in front.
    Inventory().Model->MaxAmmoWeight = 0;
    OpenShop("Ammo");
    Tap(Row("PistolBall").BuyButton);
    EXPECT_EQ(Stock("PistolBall"), Row("PistolBall").BuyItemCount);
    EXPECT_EQ(Weapons().front(), "Crowbar");
}

TEST_F(VendingTest, AStackThatIsPutOutOfItsSlotIsNoLongerSavedAsLoaded) {
    StartGame({{"PipeBombBuyed", 10}, {"BandageBuyed", 10}, {"MedkitBuyed", 1}});
    // One throwing slot and one item slot make every newly equipped stack push out the one before
    // it. The limits take effect through EnableSlotsWithEquipedArmor, so they are set before that
    // call.
    Figures(Item("Bum's Jersey")).throwing_slots = Figures(Item("Bum's Jersey")).slots_items = 1;
    Figures(Item("Bum's Jersey")).throwing = 3;
    Inventory().EnableSlotsWithEquipedArmor(Inventory().GetDefaultArmor());

    OpenShop("Grenades");
    Tap(Row<GrenadeVendingItem>("PipeBomb").EquipButton);
    // The slot holds 3 of the 10 bombs, which leaves 7 in the inventory text.
    EXPECT_EQ(Store::GetInt("PipeBombEquiped"), 3);
    EXPECT_EQ(Row("PipeBomb").ItemInInventoryText->GetText(), "7");
    // None of these grenades is owned yet, so the tap must not clear the slot. Once one is added,
    // the same tap displaces the bombs and their saved count goes too.
    ExpectNoChange([&] { Tap(Row<GrenadeVendingItem>("FragGrenade").EquipButton); });
    Inventory().AddGrenade(items::Grenade("FragGrenade"), 1);
    Tap(Row<GrenadeVendingItem>("FragGrenade").EquipButton);
    EXPECT_FALSE(Store::HasKey("PipeBombEquiped"));
    EXPECT_EQ(TextOf("Shop/PipeBomb/Equip"), "Equip");

    OpenShop("Medicine");
    Tap(Row<PMIVendingItem>("Bandage").EquipButton);
    Tap(Row<PMIVendingItem>("Medkit").EquipButton);
    EXPECT_FALSE(Store::HasKey("BandageEquiped"));
    EXPECT_EQ(Inventory().GetOuterPMISlot()->pmiItem->Name, "Medkit");
}

TEST_F(VendingTest, TheStockRefillsOnTimeAlsoWhileTheGameIsClosed) {
    const StoreEntries soldOut{{"PistolBallRemainingItemInVending", 0}, {"PipeBombRemainingItemInVending", 0}};
    const auto isRefilled = [] {
        return Store::GetInt("PistolBallRemainingItemInVending") == Row("PistolBall").ItemCountOnUpdate &&
               Store::GetInt("PipeBombRemainingItemInVending") == Row("PipeBomb").ItemCountOnUpdate;
    };
    StartGame(soldOut);
    const float minutes = First<ShopUpdateSystem>().shopUpdateIntervalMinutes;
    Close();
    // A quarter of a minute is left on the countdown, so the stock is still empty at the start and
    // the text shows seconds alone. The refill must then come within 15 seconds of play.
    Away(minutes - 0.25);
    StartGame();
    EXPECT_FALSE(isRefilled());
    EXPECT_THAT(First<ShopUpdateSystem>().timerText->GetText(), testing::MatchesRegex("Shop update time: [0-9]+s"));
    EXPECT_TRUE(WaitUntil(isRefilled, 15));

    Wait(1);
    Close();
    Away(minutes + 1);
    StartGame(soldOut);
    EXPECT_TRUE(isRefilled());
    // The minute of overrun is not taken off the new countdown: it starts in full at loading, so
    // the text is only seconds below the interval.
    EXPECT_THAT(First<ShopUpdateSystem>().timerText->GetText(),
                testing::MatchesRegex(fmt::format("Shop update time: {}m:5[0-9]s", minutes - 1)));
}

TEST_F(VendingTest, TheCountdownNamesOnlyTheUnitsThatItNeeds) {
    StartGame();
    Wait(1.5f);
    // 3725 is 3600 + 2 * 60 + 5. A leading unit of zero is left out, and a fraction is cut off,
    // not rounded: 59.9 gives 59s and never 60s.
    const std::pair<float, const char*> cases[] = {
        {3725, "Shop update time: 1h:2m:5s"}, {125, "Shop update time: 2m:5s"}, {59.9f, "Shop update time: 59s"}};
    for (const auto& [left, text] : cases) {
        Resolve<TimerManager>().SetTimerRemainingTime(ShopUpdateSystem::SHOP_TIMER_KEY, left);
        EXPECT_EQ(First<ShopUpdateSystem>().GetFormattedRemainingTime(), text);
    }
}

TEST_F(VendingTest, AWatchedAdRestocksAtOnceAndTheCountdownStartsAgainInFull) {
    // An interval under a minute counts as a whole one.
    const std::pair<float, float> cases[] = {{30, 1800}, {0.5f, 60}};
    for (const auto& [interval, seconds] : cases) {
        StartGame({{"PistolBallRemainingItemInVending", 0}});
        First<ShopUpdateSystem>().shopUpdateIntervalMinutes = interval;
        Wait(1.5f);
        // With 20 seconds left, a countdown that merely went on would miss both expected values.
        Resolve<TimerManager>().SetTimerRemainingTime(ShopUpdateSystem::SHOP_TIMER_KEY, 20);
        OpenShop("Ammo");
        Play("tap RefreshShop\nwait until hidden AdCard\nwait 0.5");
        EXPECT_EQ(Store::GetInt("PistolBallRemainingItemInVending"), Row("PistolBall").ItemCountOnUpdate) << interval;
        // The script waits half a second after the card is hidden, hence the 0.5 taken off the
        // full interval.
        EXPECT_NEAR(Resolve<TimerManager>().GetRemainingTime(ShopUpdateSystem::SHOP_TIMER_KEY), seconds - 0.5f, 0.2f)
            << interval;
    }
}

TEST_F(VendingTest, ARowThatFailsDoesNotStopTheRestock) {
    StartGame({{"PipeBombRemainingItemInVending", 0}});
    // Without its model this row fails in the restock. The error has to name the row, and the loop
    // has to go on to the Bandage.
    Row<GrenadeVendingItem>("FragGrenade").GrenadeModel = nullptr;
    ExpectError("Ошибка при обновлении товара FragGrenade");
    First<ShopUpdateSystem>().ForceUpdateShop();
    EXPECT_EQ(Store::GetInt("BandageRemainingItemInVending"), Row("Bandage").ItemCountOnUpdate);
}

} // namespace
} // namespace game
