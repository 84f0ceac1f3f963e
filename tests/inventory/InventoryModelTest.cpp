/*
 * Checks coins, stock, carried rounds, armor and upgrades on an InventoryModel of its own, without
 * taps or windows, and then the text helpers for figures. Several cases compare what the model
 * answers with what it wrote to Store, where a default of -1 tells a stored 0 from a missing key.
 */
#include "inventory/InventoryTest.h"
#include "inventory/Labels.h"

namespace game {
namespace {

class InventoryModelTest : public GameTest {
protected:
    void SetUp() override {
        StartEmpty();
        model = MakeOwned<InventoryModel>();
        round = items::Bullet("PistolBall");
        // At 0.5 a round, 120 rounds weigh 60 and may be carried, while 121 weigh 60.5 and are
        // refused as a whole.
        round->Stats->Weight = 0.5f;
    }
    void TearDown() override {
        // The model goes first, while what GameTest set up is still there.
        model.reset();
        GameTest::TearDown();
    }

    Owned<InventoryModel> model;
    Ref<BulletModel> round;
};

TEST_F(InventoryModelTest, EveryCallOnTheWalletReportsTheTotalAndOnlyPositiveAmountsCount) {
    std::vector<int> totals;
    model->OnCoinsChanged.Subscribe([&](int total) { totals.push_back(total); });
    model->AddCoins(10);
    model->AddCoins(-5);
    model->RemoveCoins(-5);
    model->RemoveCoins(13);
    // Negative amounts change nothing but are still reported, and the total may fall below zero:
    // 10 less 13 is -3.
    EXPECT_THAT(totals, testing::ElementsAre(10, 10, 10, -3));
}

TEST_F(InventoryModelTest, CarriedRoundsMayReachTheAllowanceButNotPassIt) {
    model->AddBullets(round, 200);
    model->EquipBullets(round, 121, true);
    EXPECT_EQ(model->GetBulletCount(round), 200);
    EXPECT_FALSE(Store::HasKey("PistolBallInventoryEquipedBulletCount"));

    model->EquipBullets(round, 120, true);
    EXPECT_EQ(Store::GetInt("PistolBallInventoryEquipedBulletCount"), 120);
    EXPECT_EQ(Store::GetInt("PistolBallRemainingItemInInventory"), 80);

    // The allowance is checked for whole rounds, and the part of a round is carried too.
    model->UnequipBullets(round, 1, false);
    model->EquipBullets(round, 1.7f, true);
    // Taken off with false, the round does not return to stock. Adding 1.7 then makes 119 + 1.7 =
    // 120.7 rounds, which weigh 60.35, while stock gives up one whole round, from 80 to 79.
    EXPECT_FLOAT_EQ(model->GetEquippedWeight(), 60.35f);
    EXPECT_EQ(model->GetBulletCount(round), 79);
    EXPECT_EQ(Store::GetInt("PistolBallInventoryEquipedBulletCount"), 120);
}

TEST_F(InventoryModelTest, OnlyWholeRoundsThatAreThereCanBeTaken) {
    model->EquipBullets(round, 3.5f, false);
    // Of 3.5 rounds only 3 come off, and the half stays with its weight of 0.25. With true the 3
    // go to stock, so asking for 50 afterwards yields 3.
    EXPECT_EQ(model->UnequipBullets(round, 5, true), 3);
    EXPECT_FLOAT_EQ(model->GetEquippedWeight(), 0.25f);
    EXPECT_EQ(model->TakeBullets(round, 50), 3);
    EXPECT_FALSE(model->ContainsBullets(round));
    EXPECT_EQ(Store::GetInt("PistolBallRemainingItemInInventory", -1), 0);
}

TEST_F(InventoryModelTest, GrenadesMayGoBelowZeroAndConsumablesMayNot) {
    model->AddGrenade(items::Grenade("PipeBomb"), 1);
    model->RemoveGrenade(items::Grenade("PipeBomb"), 3);
    EXPECT_EQ(Store::GetInt("PipeBombBuyed"), -2);
    model->RemoveGrenade(items::Grenade("FragGrenade"), 1);
    EXPECT_EQ(Store::GetInt("FragGrenadeBuyed", -1), 0);
    EXPECT_FALSE(model->ContainsGrenade(items::Grenade("FragGrenade")));

    model->AddPMI(items::Consumable("Medkit"), 1);
    model->RemovePMI(items::Consumable("Medkit"), 3);
    EXPECT_EQ(Store::GetInt("MedkitBuyed", -1), 0);
    // Removing more than there is stops at 0 without a log line. It also drops the entry, so the
    // next removal does log.
    EXPECT_FALSE(Logged("[RemovePMI]"));
    model->RemovePMI(items::Consumable("Medkit"), 1);
    EXPECT_TRUE(Logged("[RemovePMI] No entry for 'Medkit'"));
}

TEST_F(InventoryModelTest, TheDefaultArmorIsWornWhenNoOtherIsAndIsNeverStoredAsWorn) {
    ArmorItem& jersey = items::AddArmor(Scenes::Create("Jersey"), InventoryModel::DEFAULT_ARMOR_NAME);
    ArmorItem& vest = items::AddArmor(Scenes::Create("Vest"), "GuardVest");
    jersey.Initialize();
    vest.Initialize();
    vest.CurrentDurability = 12.9f;
    EXPECT_FALSE(model->GetEquipedArmor());
    EXPECT_EQ(model->GetMaxArmorDefense(), 0);

    model->AddItem(vest);
    model->AddItem(jersey);
    model->AddItem(jersey);
    // Adding the same armor twice keeps one entry, and adding the vest does not put it on.
    EXPECT_EQ(model->GetAllItems().size(), 2);
    EXPECT_EQ(model->GetEquipedArmor(), Ref<ArmorItem>(jersey));
    model->EquipArmor(vest);
    EXPECT_EQ(model->GetCurrentArmorDefense(), 12);
    EXPECT_EQ(model->GetMaxArmorDefense(), vest.ItemStats->defense);

    // Another object of the default armor's name counts as the default armor.
    model->EquipArmor(items::AddArmor(Scenes::Create("Copy"), InventoryModel::DEFAULT_ARMOR_NAME));
    // EquipArmor goes by the name, not the object, so the vest stays on.
    EXPECT_EQ(model->EquipedArmor, Ref<ArmorItem>(vest));
    model->UnequipArmor();
    EXPECT_EQ(model->GetEquipedArmor(), Ref<ArmorItem>(jersey));
}

TEST_F(InventoryModelTest, AnUpgradeIsPaidInWholeCoinsAndOnlyForWhatIsOwnedAndAffordable) {
    WeaponItem& gun = items::AddWeapon(Scenes::Create("Gun"), "Magnum");
    gun.Initialize();
    const_cast<BaseItem::Level&>(*gun.ItemStats).price_level_up = 10.5f;
    model->SetCoins(100);
    model->UpgradeItem(gun);
    EXPECT_EQ(gun.ItemLevel(), 1);

    model->AddItem(gun);
    model->SetCoins(10);
    model->UpgradeItem(gun);
    EXPECT_EQ(gun.ItemLevel(), 1);
    model->AddCoins(1);
    model->UpgradeItem(gun);
    EXPECT_EQ(gun.ItemLevel(), 2);
    // With a price of 10.5, 10 coins fall short and 11 suffice, but only 10 are taken, so 1 is
    // left.
    EXPECT_EQ(model->Coins(), 1);
}

TEST(LabelsTest, AComparedValueIsColouredByItsDirection) {
    // Unchanged, it reads as the present figure does.
    EXPECT_EQ(CombineStat(10, 10.00005f), "10");
    EXPECT_EQ(CombineStat(0.32f, 0.32f), "0.32");
    EXPECT_EQ(CombineStat(0, 0), "0");
    // The second figure is the one shown, rounded to two decimals, with one colour for higher and
    // another for lower.
    EXPECT_EQ(CombineStat(10, 12.5f), "<color=#7BC7F3>12.5</color>");
    EXPECT_EQ(CombineStat(10, 100), "<color=#7BC7F3>100</color>");
    EXPECT_EQ(CombineStat(10, 0.126f), "<color=#F37B7B>0.13</color>");
    // 3725.9 seconds are 1 hour, 2 minutes and 5.9 seconds, and the fraction is dropped.
    EXPECT_EQ(AmmoUpgradePanel::FormatTime(3725.9f), "01:02:05");
}

} // namespace
} // namespace game
