/*
 * Plays the hero through hits, broken armor, dropped gear, death and revival, and compares what
 * the game shows with what it saves. The tests prepare gear and keys first, then start the game,
 * then fix the armor's figures so that each hit gives round numbers. Damage enters through
 * ReceiveDamage, and its effects are read from the stats, the inventory, the store and the screen.
 * Some effects are checked within the hit itself and others after a few frames or seconds, so the
 * steps and waits between the checks matter.
 */
#include "engine/animation/Animator.h"
#include "engine/graphics/SpriteRenderer.h"
#include "engine/physics/Physics.h"
#include "inventory/shop/ShopPresenter.h"
#include "player/HeroTest.h"
#include "player/buffs/PMIItem.h"
#include "player/weapons/BaseGrenade.h"
#include "world/loot/LootableItemCollisionZone.h"

namespace game {

namespace {

// Gives the tests one way to fix the worn armor's figures and one way to ask whether zombies can
// hurt the hero.
class VitalsTest : public HeroTest {
protected:
    // Needs a started game, since it changes the armor that is worn at that moment. Health goes
    // back to 100 on each call, so a later hit is counted from full health and not from what the
    // previous hits left.
    static ArmorItem& SetArmor(float healthShare, float armorShare, float durability) {
        auto& armor = *Inventory().GetEquipedArmor();
        // Despite its name, this is the part of a hit that reaches the health: at 0.25 a hit of 50
        // costs 12.5 health. The next figure works the same way on the durability.
        Figures(armor).health_resist = healthShare;
        Figures(armor).armor_resist = armorShare;
        armor.CurrentDurability = durability;
        Stats().CurrentHealth = Stats().MaxHealth = 100;
        return armor;
    }

    // A hero who cannot be hurt is one whose layer does not meet the zombies' attack zone, so the
    // answer comes from the physics and not from a flag on the hero.
    static bool BlowsLand() {
        return Physics::LayersMeet(Physics::LayerNamed("Player"), Physics::LayerNamed("Zombie/ZombieAttackZone"));
    }
};

TEST_F(VitalsTest, ArmorTakesItsShareAndBreaksAtZero) {
    Wear("GuardVest");
    StartGame();
    auto& vest = SetArmor(0.25f, 0.5f, 30);
    // Health falls by 50 * 0.25 to 87.5, which the label shows as 87, and durability falls by 50 *
    // 0.5 from 30 to 5.
    Player().ReceiveDamage(50);
    EXPECT_EQ(TextOf("Health"), "87/100");
    EXPECT_EQ(Store::GetInt("GuardVestItemDurability"), 5);

    // This hit takes 10 * 0.5 = 5, exactly the durability that is left, so the armor breaks at
    // zero and not only below it. Health goes from 87.5 to 85.
    Player().ReceiveDamage(10);
    Step(2);
    EXPECT_EQ(Stats().CurrentHealth, 85);
    EXPECT_TRUE(Inventory().GetEquipedArmor()->IsDefault());
    EXPECT_FALSE(Inventory().ContainsItem(vest));
    EXPECT_FALSE(Store::HasKey("GuardVestBuyed"));
    EXPECT_EQ(First<Animator>().CurrentState().Motion->Skin(), "Bum's Jersey");

    // The armor worn by now is the default one. With durability 0 it still lets half of the hit
    // through and is not replaced, so 10 costs 5 health.
    SetArmor(0.5f, 1, 0);
    Player().ReceiveDamage(10);
    EXPECT_EQ(Stats().CurrentHealth, 95);
    // Announced before the hit, because an error line that no test expects counts as a failure.
    ExpectError("You took 0 damage");
    Player().ReceiveDamage(0);
}

TEST_F(VitalsTest, AnArmorThatHoldsByASliverComesBackWholeAndBreaksAtItsNextHit) {
    Wear("GuardVest");
    StartGame();
    SetArmor(1, 0.1f, 5);
    // Durability drops by 46 * 0.1 = 4.6 to 0.4. The label and the save both give 1, as a saved 0
    // would bring back an armor that is worn out but still on.
    Player().ReceiveDamage(46);
    EXPECT_FLOAT_EQ(Inventory().GetEquipedArmor()->CurrentDurability, 0.4f);
    EXPECT_EQ(TextOf("Armor"), "1/530");
    EXPECT_EQ(Store::GetInt("GuardVestItemDurability"), 1);

    // Starting again reads the armor back from the save, so the 0.4 has become 1.
    StartGame();
    auto& vest = *Inventory().GetEquipedArmor();
    ASSERT_EQ(vest.Name, "GuardVest");
    EXPECT_EQ(vest.CurrentDurability, 1);
    // The shares are set anew for the restarted game, while the durability of 1 is passed through
    // unchanged. The hit of 5 then exceeds it.
    SetArmor(1, 1, vest.CurrentDurability);
    Player().ReceiveDamage(5);
    Step(2);
    EXPECT_TRUE(Inventory().GetEquipedArmor()->IsDefault());
}

TEST_F(VitalsTest, ACraftedArmorThatBreaksIsNoLongerCraftedAndGoesFromTheShop) {
    Wear("CrateArmor");
    SetKey("CrateArmorCrafted", "CrateArmor");
    StartGame();
    // A durability of 5 with a full share means that the hit of 5 just breaks it.
    auto& crate = SetArmor(1, 1, 5);
    ASSERT_EQ(crate.Name, "CrateArmor");
    Player().ReceiveDamage(5);
    Step(2);
    EXPECT_TRUE(Inventory().GetEquipedArmor()->IsDefault());
    EXPECT_FALSE(Store::HasKey("CrateArmorCrafted"));
    EXPECT_FALSE(Store::HasKey("CrateArmorEquiped"));
    EXPECT_FALSE(crate.GetObject().ActiveSelf());
}

TEST_F(VitalsTest, GearThatDropsIsNoLongerOwned) {
    Wear("ExoArmor");
    Carry("Crowbar", 0);
    Carry("FireAxe", 1);
    Carry("Machete", 2);
    CarryStack("Bandage", 2);
    CarryStack("Medkit", 3);
    CarryStack("PipeBomb", 1);
    CarryStack("FragGrenade", 2);
    // One medkit more is owned than the three carried, so the check below can tell losing the
    // carried stack (4 - 3 = 1) from losing them all.
    SetKey("MedkitBuyed", 4);
    StartGame();
    // Counted before the hit, so that pick-ups already lying in the scene are not taken for
    // dropped gear.
    const auto lying = Scenes::FindAll<LootableItemCollisionZone>().size();

    // The reference outlives the break on purpose: the end of the test reads the same armor again.
    // A share of 0.01 keeps the hero at 99.95 health, so that this hit breaks the armor without
    // killing him.
    const auto& armor = SetArmor(0.01f, 1, 1);
    Player().ReceiveDamage(5);
    // All of it within the hit, but for the pick-ups.
    EXPECT_TRUE(Inventory().GetEquipedArmor()->IsDefault());
    EXPECT_EQ(Weapon().Name, "Crowbar");
    // The jersey has a second weapon slot, though the inventory window is shut.
    EXPECT_TRUE(Store::HasKey("FireAxeBuyed"));
    EXPECT_FALSE(Store::HasKey("MacheteBuyed"));
    EXPECT_FALSE(Inventory().ContainsItem(Resolve<ShopPresenter>().FindItem("Machete")));
    EXPECT_EQ(Store::GetInt("MedkitBuyed"), 1);
    EXPECT_EQ(Store::GetInt("FragGrenadeBuyed"), 0);
    EXPECT_EQ(Store::GetInt("BandageBuyed"), 2);
    EXPECT_EQ(Store::GetInt("PipeBombBuyed"), 1);

    // A second hit in the same frame falls on the jersey, and kills: the death's own hit breaks and drops nothing more.
    Player().ReceiveDamage(9000);
    EXPECT_TRUE(Player().Model->Died);
    Step(4);
    // The machete, the medkits and the frag grenades each leave one pick-up, so a stack drops as a
    // single object.
    EXPECT_EQ(Scenes::FindAll<LootableItemCollisionZone>().size(), lying + 3);
    // A broken armor gets its full durability back, in memory and in the save, so one bought again
    // does not start at zero.
    EXPECT_EQ(armor.CurrentDurability, armor.ItemStats->defense);
    EXPECT_EQ(Store::GetInt("ExoArmorItemDurability"), armor.ItemStats->defense);
}

TEST_F(VitalsTest, ASliverOfHealthIsSavedAsOneAndARetryStartsFull) {
    StartGame({{"Coins", 47}});
    SetArmor(1, 0, 1);
    // Health falls to 0.5, which is saved as 1, so that a reload does not open with a dead hero.
    // The armor share of 0 keeps the armor from breaking.
    Player().ReceiveDamage(99.5f);
    EXPECT_EQ(Store::GetInt("PlayerHealth"), 1);
    ReloadScene();
    EXPECT_EQ(Stats().CurrentHealth, 1);

    Player().ReceiveDamage(50);
    EXPECT_EQ(TextOf("ReviveCountdown"), "3");
    // A hit on the dead hero must neither restart the countdown nor take coins twice.
    Player().ReceiveDamage(50);
    Wait(3.2f);
    // Letting the countdown run out costs 30% of the coins: 47 * 0.7 = 32.9, held as 33. A second
    // charge would leave about 23.
    EXPECT_EQ(Inventory().Model->Coins(), 33);
    Tap("Retry");
    Wait(1);
    EXPECT_EQ(Stats().CurrentHealth, Stats().MaxHealth);
    EXPECT_TRUE(BlowsLand());
}

TEST_F(VitalsTest, TheReviveOfferCountsItsSecondsDownFromThree) {
    StartGame();
    Player().ReceiveDamage(1e4f);
    // Each figure stands for the second that has begun, so none is seen for a single frame only.
    const std::pair<float, const char*> readings[] = {{0.1f, "3"}, {0.8f, "3"}, {0.2f, "2"},
                                                      {0.8f, "2"}, {0.2f, "1"}, {0.8f, "1"}};
    // The waits add up to 0.1, 0.9, 1.1, 1.9, 2.1 and 2.9 seconds, just inside both ends of each
    // second. The last wait passes 3 and brings up the panel.
    for (const auto& [seconds, figure] : readings) {
        Wait(seconds);
        EXPECT_EQ(TextOf("ReviveCountdown"), figure) << "after another " << seconds << " s";
    }
    Wait(0.2f);
    EXPECT_TRUE(IsShown(FindNamed("DeathPanel")));
}

TEST_F(VitalsTest, TheDeadStopFiringAndTheRevivedAreSafeForThreeSeconds) {
    CarryGun("StingerSMG", "SmgBall", 20, 0);
    StartGame({{"Coins", 100}});
    // Kept from before the death, to show that the revived hero gets his own color back once his
    // protection ends.
    const Color look = Display().GetPlayerSprite()->Color;
    Press("Fire");
    Step(3);
    Player().ReceiveDamage(1e4f);
    // Read after the death with the fire button still held, so a gun that went on firing would
    // change the count.
    const int rounds = Weapon().EquipedBulletCount;
    Wait(1);
    EXPECT_EQ(Weapon().EquipedBulletCount, rounds);
    EXPECT_EQ(First<Animator>().CurrentState().Name, "DeathNoBlood");
    Release("Fire");

    Tap("Revive");
    // The protection is timed from the revival and not from the tap. At 2.5 seconds blows must
    // still miss, and at 3.2 they must land.
    ASSERT_TRUE(WaitUntil([] { return !Player().Model->Died; }));
    Wait(2.5f);
    EXPECT_EQ(Stats().CurrentHealth, Stats().MaxHealth);
    EXPECT_EQ(First<Animator>().CurrentState().Name, "SmgIdle");
    EXPECT_FALSE(BlowsLand());
    Wait(0.7f);
    EXPECT_TRUE(BlowsLand());
    EXPECT_EQ(Display().GetPlayerSprite()->Color, look);
    EXPECT_EQ(Inventory().Model->Coins(), 100);
}

TEST_F(VitalsTest, AnAdThatFailsLetsTheCountdownGoOn) {
    StartGame({{"Coins", 100}});
    Play("ads fail");
    Player().ReceiveDamage(1e4f);
    // Half a second before the tap and 3.5 after it exceed the three seconds of the offer, with
    // time to spare for the failing ad. The loss of 30 coins shows that the offer ended as if
    // refused.
    Wait(0.5f);
    Tap("Revive");
    Wait(3.5f);
    EXPECT_TRUE(IsShown(FindNamed("DeathPanel")));
    EXPECT_EQ(Inventory().Model->Coins(), 70);
}

} // namespace

} // namespace game
