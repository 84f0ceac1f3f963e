/*
 * Works the shop as a player does, through its cards, the stats panel and the level preview, and
 * checks prices, repairs, upgrades and crafting against coins, spare parts, labels and saved keys.
 * A page has to be open before a card on it can be tapped, and the level preview is reached from
 * the stats panel. Many tests first overwrite an item's figures, so that the expected result
 * follows from numbers in the test and not from the game's data. Payments are mostly tried twice,
 * one coin or part short, which must change nothing, and then with the exact amount, which must
 * leave 0. Several tests call the presenters directly, to change an item behind an open panel's
 * back or to get past a disabled button.
 */
#include "core/AdminCmds.h"
#include "engine/ui/Text.h"
#include "inventory/InventoryTest.h"
#include "inventory/crafting/CraftPanel.h"
#include "inventory/shop/ScrollViewController.h"
#include "inventory/shop/ShopCollisionZone.h"
#include "player/hud/PlayerUIContainer.h"
#include "player/movement/PlayerAnimationView.h"
#include "player/vitals/PlayerModel.h"
#include "player/vitals/PlayerPresenter.h"
#include "world/loot/LootableArmor.h"

namespace game {
namespace {

using testing::ElementsAre;

class ShopTest : public InventoryTest {
protected:
    // The upgrade button sits on the stats panel, so that panel is opened first. The item's page
    // must already be open, or its stats button cannot be tapped.
    void OpenLevelPreview(std::string_view item) {
        Tap(Item(item).StatsButton);
        Tap(Stats().UpgradeButton);
    }
    static AmmoUpgradePanel& Preview() { return Shop().View->GetWeaponUpgradePanel(); }

    /// Opens the recipe, and gives its price in spare parts.
    int OpenRecipe(const std::string& item) {
        OpenShop("Craft");
        Tap(item + "Recipe");
        Tap(First<CraftPanel>().CraftButton);
        // The level of the item is part of the price: a PriceCount of 40 for an item at level 2
        // gives 40 + 2 + 5 = 47 parts.
        return First<CraftPanel>().SelectedItem->PriceCount + Item(item).ItemLevel() + 5;
    }
};

TEST_F(ShopTest, ACardShowsThePriceThatThePurchaseCharges) {
    StartGame();
    // An own price of 0 leaves the level's price in charge, and its 149.9 is cut to 149, not
    // rounded to 150. An own price of 200 goes before the level's 150.
    const struct {
        const char *page, *name;
        int ownPrice;
        float levelPrice;
        int charged;
    } cases[] = {{"Weapons", "Crowbar", 0, 149.9f, 149}, {"Armor", "LeatherJacket", 200, 150, 200}};
    for (const auto& c : cases) {
        Item(c.name).Price = c.ownPrice;
        Figures(Item(c.name)).price = c.levelPrice;
    }
    for (const auto& c : cases) {
        BaseItem& item = Item(c.name);
        OpenShop(c.page);
        EXPECT_EQ(item.ActionButtonText->GetText(), std::to_string(c.charged));

        // One coin short: the purchase is refused with a sound and the coin label leaves its
        // white, while nothing else may change.
        Inventory().SetCoins(c.charged - 1);
        ExpectNoChange([&] { Tap(item.ActionButton); });
        EXPECT_TRUE(Heard("ui/refuse"));
        EXPECT_NE(Inventory().View->GetCoinText()->Color, colors::WHITE);

        // The exact price must be enough and leave 0. The same button then turns from the price to
        // the offer to equip.
        Inventory().SetCoins(c.charged);
        Tap(item.ActionButton);
        EXPECT_EQ(Coins(), 0);
        EXPECT_EQ(item.ActionButtonText->GetText(), "Equip");
    }
}

TEST_F(ShopTest, ABoughtArmorIsSavedAsNewAndOpensItsSlotsWhenWorn) {
    // The save holds a durability of 0 from an earlier RiotArmor, without the armor itself. Buying
    // must overwrite it with the full defense, or the new armor would come worn out.
    StartGame(Saved("", {}, {{"RiotArmorItemDurability", 0}}));
    BaseItem& armor = Item("RiotArmor");
    OpenShop("Armor");
    Tap(armor.ActionButton);
    EXPECT_EQ(Store::GetInt("RiotArmorItemDurability"), armor.ItemStats->defense);

    // Changed between the purchase and the second tap, the one that puts the armor on, so the
    // slots below must come from the figures as they stand when it is worn.
    Figures(armor).slots_weapons = 1;
    Figures(armor).throwing_slots = 0;
    Figures(armor).slots_items = 2;
    Figures(armor).MaxWeight = 77;
    Tap(armor.ActionButton);
    std::vector<int> open;
    for (const auto& slot : Inventory().GetSlotsActiveBySelf<InventorySlot>()) open.push_back(slot->Id);
    // One weapon slot gives id 0 and two item slots give ids 4 and 5. Id 3 is open in the window
    // even with throwing_slots at 0.
    EXPECT_THAT(open, ElementsAre(0, 3, 4, 5));
    EXPECT_EQ(Inventory().FindAllOuterSlots([](OuterSlot& slot) { return slot.GetObject().ActiveSelf(); }).size(), 3u);
    // Nothing is carried, hence 0.0, and the limit is the MaxWeight of 77 set above, written
    // without a decimal.
    EXPECT_EQ(Inventory().View->GetOccupiedAmmoText()->GetText(), "Занято места\n0.0/77");
}

TEST_F(ShopTest, WorkOnOtherItemsLeavesTheWornArmorAlone) {
    StartGame(Saved("LeatherJacket", {"Crowbar"},
                    {{"LeatherJacketItemDurability", 37},
                     {"CrowbarItemDurability", 1},
                     {"ExoArmorBuyed", "ExoArmor"},
                     {"ExoArmorItemDurability", 1},
                     {"PieceCount", 9999}}));
    // Takes durability, weight limit, number of open slots and the armor text of the player's
    // display together, so that one comparison finds a change in whichever of them the work below
    // might touch.
    const auto worn = [] {
        return std::tuple(Store::GetInt("LeatherJacketItemDurability"), Inventory().GetMaxWeight(),
                          Inventory().GetSlotsActiveBySelf<InventorySlot>().size(),
                          First<PlayerUIContainer>().ArmorText->GetText());
    };
    const auto before = worn();
    // Makes sure that the snapshot holds the saved 37; two equal snapshots of an armor that was
    // not loaded would prove nothing.
    EXPECT_EQ(std::get<0>(before), 37);

    // Four kinds of work on things that are not the worn armor: repairing a held weapon, repairing
    // an armor in the inventory, crafting a third armor and upgrading one that is not worn. The
    // 9999 parts cover the crafting, so the price that OpenRecipe() returns is not needed.
    Shop().RepairItem(Item("Crowbar"));
    Shop().RepairItem(Item("ExoArmor"));
    OpenRecipe("WoodenArmor");
    Tap(Stats().EquipButton);
    Shop().UpgradeItem(Item("ExoArmor"));
    // Lets delayed effects arrive before the second snapshot is taken.
    Wait(1);
    EXPECT_EQ(Item("ExoArmor").ItemLevel(), 2);
    EXPECT_EQ(worn(), before);
}

TEST_F(ShopTest, ARepairCostsTheWornShareRoundedUp) {
    StartGame(Saved("", {"Crowbar"}));
    BaseItem& crowbar = Item("Crowbar");
    Figures(crowbar).durability = 100;
    crowbar.RepairPrice = 50;
    OpenShop("Weapons");
    // The cost is the missing share of the durability times the repair price of 50, rounded up. At
    // 99.9 of 100 it is 0.1% of 50 = 0.05, shown as 1$; at 40 it is 60% of 50 = 30$. Above the
    // full 100 no price is given at all.
    const std::pair<float, const char*> cases[] = {{110, "Can't repair"}, {100, "0$"}, {99.9f, "1$"}, {40, "30$"}};
    for (const auto& [durability, cost] : cases) {
        crowbar.CurrentDurability = durability;
        Shop().ShowStats(crowbar);
        EXPECT_EQ(Stats().RepairCost->GetText(), cost);
        // At or above full durability the button is hidden rather than disabled.
        EXPECT_EQ(Stats().RepairButton->GetObject().ActiveSelf(), durability < 100);
        EXPECT_TRUE(Stats().RepairButton->Interactable);
    }
    // Worn down, as when it was lost to a break or left on the floor, but not owned: nothing to repair.
    Item("Machete").CurrentDurability = 1;
    Shop().ShowStats(Item("Machete"));
    // For an item that is not owned the button is the other way about: visible, but not to be
    // pressed.
    EXPECT_TRUE(Stats().RepairButton->GetObject().ActiveSelf());
    EXPECT_FALSE(Stats().RepairButton->Interactable);
    // The crowbar still has the 40 of the last case, so its repair costs 30: 29 coins are refused
    // and 30 are just enough.
    Shop().ShowStats(crowbar);
    Inventory().SetCoins(29);
    Step();
    ExpectNoChange([&] { Tap(Stats().RepairButton); });
    EXPECT_NE(Stats().RepairCost->Color, colors::WHITE);
    Inventory().SetCoins(30);
    Tap(Stats().RepairButton);
    EXPECT_EQ(Coins(), 0);
    EXPECT_EQ(Stats().DurabilityText->GetText(), "Durability: 100.0%");
}

TEST_F(ShopTest, LevelsArePaidForUpToTheHighest) {
    StartGame(Saved("LeatherJacket", {"Crowbar"}));
    for (const auto& [page, name] : {std::pair("Weapons", "Crowbar"), std::pair("Armor", "LeatherJacket")}) {
        BaseItem& item = Item(name);
        OpenShop(page);
        OpenLevelPreview(name);
        // The price is read afresh from the panel on each round, because it belongs to the next
        // level. The check for a failure ends the loop if an upgrade does not take, since the
        // level would then stay below the highest for ever.
        while (item.ItemLevel() < item.GetMaxLevel() && !HasFailure()) {
            const int price = std::stoi(Preview().UpgradeCost->GetText());
            Inventory().SetCoins(price - 1);
            ExpectNoChange([&] { Tap(Preview().UpgradeButton); });
            Inventory().SetCoins(price);
            Tap(Preview().UpgradeButton);
            EXPECT_EQ(Coins(), 0);
        }
        EXPECT_EQ(Preview().UpgradeCost->GetText(), "Max. Level");
        // With plenty of coins, a refusal at the highest level cannot be for want of money.
        Inventory().SetCoins(RICH);
        ExpectNoChange([&] { Tap(Preview().UpgradeButton); });
        EXPECT_TRUE(Heard("ui/refuse"));
        EXPECT_FALSE(Heard("ui/upgrade"));
        Tap("LevelUpgrade/Close");
        Tap("Stats/Close");
    }
    // The jacket was worn while it gained its levels, so the weight limit in force must have
    // followed it up to the last one.
    EXPECT_EQ(Inventory().GetMaxWeight(), Item("LeatherJacket").ItemStats->MaxWeight);
}

TEST_F(ShopTest, AnUpgradeChangesThePaceOfTheHandOnlyForTheWeaponInIt) {
    StartGame(Saved("ExoArmor", {"GuardPistol", "RiotShotgun"}));
    const Animator& animator = *Shop().Player->AnimationView->Animator;
    // Doubles the shoot_speed of level 2 for both guns, so that an upgrade of either would show in
    // the pace if it were applied to the hand. The const_cast is needed because GetLevelStats()
    // hands out read-only figures.
    for (const char* name : {"GuardPistol", "RiotShotgun"})
        const_cast<BaseItem::Level&>(*Item(name).GetLevelStats(2)).shoot_speed = Item(name).ItemStats->shoot_speed * 2;
    const float pace = animator.GetFloat("AttackSpeed");

    Shop().UpgradeItem(Item("RiotShotgun"));
    EXPECT_EQ(Item("RiotShotgun").ItemLevel(), 2);
    // The shotgun is in the second slot, not in the hand, so its new figure must not reach the
    // animator.
    EXPECT_EQ(animator.GetFloat("AttackSpeed"), pace);

    Shop().UpgradeItem(Item("GuardPistol"));
    // The pace is the inverse of shoot_speed: twice the figure gives half the pace.
    EXPECT_FLOAT_EQ(animator.GetFloat("AttackSpeed"), pace / 2);
}

TEST_F(ShopTest, TheLevelPreviewSetsThePresentDamageBesideTheNextWithTheLoadedRound) {
    StartGame(Saved("", {"GuardPistol"}));
    WeaponItem& pistol = Weapon("GuardPistol");
    Figures(pistol).damage = 10;
    const_cast<BaseItem::Level&>(*pistol.GetLevelStats(2)).damage = 12;
    pistol.EquipedBullet->Stats->damage = 0.5f;
    OpenShop("Weapons");
    OpenLevelPreview("GuardPistol");
    // The present column reads 10, with no trace of the round's 0.5, while the next level reads 12
    // + 0.5 = 12.5 in the color for a higher figure.
    EXPECT_EQ(Preview().Damage->GetText(), "10");
    EXPECT_EQ(Preview().uDamage->GetText(), "<color=#7BC7F3>12.5</color>");
}

TEST_F(ShopTest, TheLevelPreviewShowsTheRowsAndCaptionsOfEachKindOfItem) {
    StartGame(Saved("LeatherJacket", {"GuardPistol", "Crowbar"}));
    BaseItem& jacket = Item("LeatherJacket");
    while (jacket.ItemLevel() < jacket.GetMaxLevel()) jacket.Upgrade();

    using Rows = std::vector<Ref<Text> AmmoUpgradePanel::*>;
    using P = AmmoUpgradePanel;
    // The panel reuses its rows and captions for the three kinds of item, so the order of the
    // cases matters: HitSpeed is hidden for the pistol, must return for the crowbar and go again
    // for the jacket, while Ammo does the opposite. The rows are held as pointers to members,
    // which lets one loop check them.
    const struct {
        const char *page, *name, *dps, *damage, *tiredness;
        Rows shown, hidden;
    } cases[] = {
        {"Weapons",
         "GuardPistol",
         "DPS<i><size=28>excluding chambered round</size></i>",
         "Bullet Damage",
         "Tirendess",
         {&P::Ammo, &P::ShotSpeed, &P::ReloadTime, &P::Penetration, &P::Pushing, &P::Durability, &P::KillChance},
         {&P::Capture, &P::HitSpeed, &P::Range}},
        {"Weapons",
         "Crowbar",
         "Damage per second",
         "Melee Damage",
         "Tirendess",
         {&P::Capture, &P::HitSpeed, &P::Range, &P::Durability, &P::KillChance},
         {&P::Ammo, &P::ShotSpeed, &P::ReloadTime, &P::Penetration, &P::Pushing}},
        {"Armor",
         "LeatherJacket",
         "Defense",
         "Health resist",
         "Throwing slots",
         {&P::Ammo, &P::ShotSpeed, &P::ReloadTime},
         {&P::Penetration, &P::Pushing, &P::Durability, &P::KillChance, &P::Capture, &P::HitSpeed, &P::Range}},
    };
    // Looks at the label's parent, because the row as a whole, caption and figure together, is
    // what gets switched on and off.
    const auto rowShown = [](Ref<Text> P::*label) { return (Preview().*label)->GetObject().Parent()->ActiveSelf(); };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        OpenShop(c.page);
        OpenLevelPreview(c.name);
        const AmmoUpgradePanel& preview = Preview();
        EXPECT_EQ(preview.PanelTitle->GetText(),
                  fmt::format("{}\nCurrent level: {}", c.name, Item(c.name).ItemLevel()));
        EXPECT_EQ(preview.DPSText->GetText(), c.dps);
        EXPECT_EQ(preview.DamageText->GetText(), c.damage);
        EXPECT_EQ(preview.TirednessText->GetText(), c.tiredness);
        for (const auto label : c.shown) EXPECT_TRUE(rowShown(label));
        for (const auto label : c.hidden) EXPECT_FALSE(rowShown(label));
        Tap("LevelUpgrade/Close");
        Tap("Stats/Close");
    }
    // At the highest level the next one is the present one.
    EXPECT_EQ(Preview().UpgradeCost->GetText(), "Max. Level");
    // The jacket came last in the table and was raised to its highest level at the start, so the
    // panel still holds its figures. The next column repeats the present one, without a color.
    EXPECT_EQ(Preview().uDPS->GetText(), Preview().DPS->GetText());
}

TEST_F(ShopTest, AGunsFiguresIncludeTheSelectedAmmunitionAndLeadToItsRow) {
    StartGame(Saved("", {"GuardPistol"}, {{"AmmoTypeSlotGuardPistol1", 1}}));
    Figures(Item("GuardPistol")).damage = 10;
    // The ball adds 0 to the pistol's 10 and the hollow round takes 3 away, so choosing the second
    // type shows 7 in the color for a lower figure.
    items::Bullet("PistolBall").Stats->damage = 0;
    items::Bullet("PistolHollow").Stats->damage = -3;
    OpenShop("Weapons");
    Tap(Item("GuardPistol").StatsButton);
    EXPECT_EQ(Stats().Damage->GetText(), "10");
    Tap(Stats().AmmoSlots[1]->ActionButton);
    EXPECT_EQ(Stats().Damage->GetText(), "<color=#F37B7B>7</color>");

    // Taken before the tap, because the row is known to be marked only by its background differing
    // from this color.
    const Color plain = Row("PistolHollow").BackgroundImage->Color;
    Tap("BuyAmmo");
    Wait(1);
    EXPECT_TRUE(IsShown("AmmoPage"));
    EXPECT_NE(Row("PistolHollow").BackgroundImage->Color, plain);

    Shop().ShowStats(Item("RiotShotgun"));
    // The selection must move to a round of the gun now shown, and not stay on the pistol's hollow
    // round.
    EXPECT_EQ(Inventory().GetSelectedBullet()->Stats->Name, "Buckshot");
}

TEST_F(ShopTest, AGunWithAnyOfItsRoundsShowsOneDamageASecondWhereverItIsShown) {
    StartGame();
    OpenShop("Weapons");
    // Worked out by hand from the data: a round's figures join the gun's before the damage a second is counted, and
    // a shell that bursts does its explosion's damage.
    const struct {
        const char* gun;
        int type;
        const char *dps, *damage;
    } cases[] = {{"RiotShotgun", 1, "122", "20"}, {"RiotShotgun", 2, "141", "25"},    {"Launcher", 1, "1200", "1080"},
                 {"StingerSMG", 1, "284", "31"},  {"AssaultRifle", 2, "1089", "135"}, {"Magnum", 1, "526", "230"},
                 {"Launcher", 0, "1000", "900"}};
    const auto higher = [](const char* figure) { return fmt::format("<color=#7BC7F3>{}</color>", figure); };
    for (const auto& c : cases) {
        SCOPED_TRACE(fmt::format("{} with type {}", c.gun, c.type));
        WeaponItem& gun = Weapon(c.gun);
        // Unlocks the types below the one being tested, so for type 2 it sets the key of type 1.
        // The type itself stays locked, and tapping it therefore brings up the panel that offers
        // to unlock it.
        for (int type = 1; type < c.type; ++type) Store::SetInt(fmt::format("AmmoTypeSlot{}{}", c.gun, type), 1);
        if (c.type > 0) {
            Shop().ShowStats(gun);
            Tap(Stats().AmmoSlots[c.type]->ActionButton);
            AmmoUpgradePanel& unlock = *Stats().AmmoUpgradePanel;
            ASSERT_TRUE(IsShown(unlock.GetObject()));
            // This panel has no entry for type 0, which needs no unlocking, so type 1 is found at
            // index 0.
            Tap(unlock.AmmoSlots[c.type - 1]->ActionButton);
            EXPECT_EQ(unlock.uDPS->GetText(), higher(c.dps));
            EXPECT_EQ(unlock.uDamage->GetText(), higher(c.damage));
            unlock.GetObject().SetActive(false);
            // Unlocks the type through its key, without paying, so that the stats panel can show
            // the same round as owned and must give the same two figures.
            Store::SetInt(fmt::format("AmmoTypeSlot{}{}", c.gun, c.type), 1);
        }
        Shop().ShowStats(gun);
        Tap(Stats().AmmoSlots[c.type]->ActionButton);
        // With type 0 the damage a second is in plain text, yet the damage is still marked as
        // higher, because it is the explosion's and not the gun's own.
        EXPECT_EQ(Stats().DPS->GetText(), c.type > 0 ? higher(c.dps) : c.dps);
        EXPECT_EQ(Stats().Damage->GetText(), higher(c.damage));
        if (c.type == 0) EXPECT_EQ(gun.TotalDPSText->GetText(), fmt::format("DPS: {}.0", c.dps));
    }
}

TEST_F(ShopTest, TheStatsPanelActsOnTheItemThatItShows) {
    StartGame(Saved("LeatherJacket", {"Crowbar", "Machete"}));
    OpenShop("Weapons");
    // Leaves the FireAxe as the last item shown before the Machete is opened from the inventory
    // window, where the panel could still be acting on the axe.
    Tap(Item("FireAxe").StatsButton);
    Tap("Stats/Close");
    Tap("ShopBackpack");
    Tap(Slot(1).ActionButton);
    Inventory().View->InventorySetActive(false);
    EXPECT_EQ(Stats().GunName->GetText(), "Machete");

    // The Machete is worn, so the button takes it off. Had it acted on the FireAxe, coins would
    // have been spent or the Machete would still be in slot 1.
    Tap(Stats().EquipButton);
    EXPECT_THAT(Weapons(), ElementsAre("Crowbar", "", ""));
    EXPECT_EQ(Coins(), RICH);
}

TEST_F(ShopTest, TheCardsAreFreshWhenTheInteractionButtonOpensTheShop) {
    StartGame();
    // The crowbar is gained and lost through the presenters while the shop is closed, so its card
    // could still offer to equip it. Opening the shop by the zone's button has to refresh the
    // cards.
    Shop().BuyItem(Item("Crowbar"), true);
    Inventory().RemoveItem(Item("Crowbar"));
    WalkTo(First<ShopCollisionZone>().GetObject());
    Tap("Interact");
    EXPECT_TRUE(Shop().View->ShopPanelIsActive());
    EXPECT_NE(Item("Crowbar").ActionButtonText->GetText(), "Equip");
}

TEST_F(ShopTest, APageOutOfRangeIsIgnored) {
    StartGame();
    OpenShop("Armor");
    // One page below the range and one above it, tried through both methods that take a page
    // number; the page that was open must stay.
    for (const int page : {-1, 99}) {
        First<ScrollViewController>().ChangePage(page);
        First<ScrollViewController>().SetScrollPosition(page, 0, 0);
        EXPECT_TRUE(IsShown("ArmorPage"));
    }
}

TEST_F(ShopTest, CraftingTakesItsWholePriceOrNothing) {
    // The saved level raises the price by 2, which shows that the level counts even for an item
    // that is not owned.
    StartGame({{"CrateArmorItemLevel", 2}});
    const int price = OpenRecipe("CrateArmor");
    // For a recipe the stats panel shows the price in parts in the label that otherwise holds the
    // repair cost, and its equip button does the crafting.
    EXPECT_EQ(Stats().RepairCost->GetText(), std::to_string(price));
    EXPECT_FALSE(Stats().EquipButton->Interactable);
    AdminCmds::UpdatePieceCount(price - 1);
    // Calls Craft() directly, past the disabled button, so the method itself must refuse when one
    // part is missing.
    ExpectNoChange([] { First<CraftPanel>().Craft(Item("CrateArmor")); });

    // The count is added to, not set: price - 1 and then 1 make the exact price. The recipe is
    // opened again so that its button is judged by the new count.
    AdminCmds::UpdatePieceCount(1);
    Tap("Stats/Close");
    OpenRecipe("CrateArmor");
    Tap(Stats().EquipButton);
    EXPECT_EQ(AdminCmds::PieceCount(), 0);
    // What was crafted lies in the world as a pick-up, with the full defense of its level as
    // durability.
    EXPECT_EQ(First<LootableArmor>().CurrentDurability, Item("CrateArmor").ItemStats->defense);
}

TEST_F(ShopTest, CraftedGearStaysOwnedUntilItBreaksOrIsDropped) {
    StartGame({{"PieceCount", 9999}});
    for (const char* name : {"ShitnstickArmor", "CrateArmor", "SawBat"}) {
        OpenRecipe(name);
        Tap(Stats().EquipButton);
        Tap("Shop/Close");
        Wait(2);
        // Its pick-up is left lying.
        if (std::string_view(name) == "ShitnstickArmor") continue;
        Tap("Interact");
        Wait(0.2f);
    }
    // The SawBat needs a slot chosen for it, unlike the armor, which is worn as soon as it is
    // picked up.
    Tap("Place0");
    Wait(1);

    StartGame();
    EXPECT_THAT(Weapons(), ElementsAre("SawBat", "", ""));
    EXPECT_EQ(Inventory().GetEquipedArmor()->Name, "CrateArmor");
    // The first armor counts as owned although its pick-up was left lying: making it is what gives
    // ownership, not picking it up.
    for (const char* name : {"ShitnstickArmor", "CrateArmor", "SawBat"})
        EXPECT_TRUE(Inventory().ContainsItem(Item(name))) << name;
    Shop().ShowStats(Item("CrateArmor"));
    EXPECT_TRUE(Stats().EquipButton->Interactable);
    for (const auto& armor : items::Armors())
        EXPECT_TRUE(!armor.Crafted || armor.Price > 0) << armor.Name << " would be bought, and so mended, for nothing";

    // Worn across a restart, and then put away.
    Shop().EquipItem(Item("ShitnstickArmor"), false);
    StartGame();
    EXPECT_TRUE(Inventory().ContainsItem(Item("CrateArmor")));

    // Broken, with the hero alive.
    Item("ShitnstickArmor").CurrentDurability = 1;
    Resolve<PlayerPresenter>().ReceiveDamage(10);
    Wait(1);
    // The break has to be tested with a living hero; a death would bring its own effects on the
    // gear into the result.
    ASSERT_FALSE(Resolve<PlayerPresenter>().Model->Died);
    StartGame();
    EXPECT_FALSE(Inventory().ContainsItem(Item("ShitnstickArmor")));
    EXPECT_TRUE(Inventory().ContainsItem(Item("CrateArmor")));

    // Taken as a pick-up, as one is that was made and then left for another.
    Shop().BuyItem(Item("ShitnstickArmor"), true);
    StartGame();
    EXPECT_TRUE(Inventory().ContainsItem(Item("ShitnstickArmor")));
}

} // namespace
} // namespace game
