/*
 * Plays the game through posted key events and reads the outcome from the hero's position, the
 * windows shown, the text on screen and the store. Key holds a key for a given time and lets it
 * go, so a walk can be measured by its length. The second test writes its save keys before
 * StartGame, so that the game starts with the guns and stacks already there.
 */
#include "engine/ui/Input.h"
#include "support/GameTest.h"

namespace game {
namespace {

class KeyboardTest : public GameTest {
protected:
    void Key(const std::string& key, float seconds = 0.05f) {
        Input::PostKey(key, true);
        Wait(seconds);
        Input::PostKey(key, false);
        Step();
    }
};

TEST_F(KeyboardTest, KeysWalkAndWorkTheWindowsButDoNotReachThroughThem) {
    StartGame();
    // Gives the signed way along x for a hold of 0.4 s, so right is positive and left negative.
    const auto walked = [this](const char* key) {
        const float from = Hero().Position().x;
        Key(key, 0.4f);
        return Hero().Position().x - from;
    };
    for (const char* key : {"D", "Right"}) EXPECT_GT(walked(key), 0.5f) << key;
    for (const char* key : {"A", "Left"}) EXPECT_LT(walked(key), -0.5f) << key;

    // The first press opens a window that must swallow the walking keys; the second closes it, and
    // the same hold moves the hero again.
    Key("I");
    EXPECT_NEAR(walked("D"), 0, 0.01f);
    Key("I");
    EXPECT_GT(walked("D"), 0.5f);

    WalkTo("Counter");
    Key("E");
    EXPECT_TRUE(IsShown("Shop/GuardPistol"));
}

TEST_F(KeyboardTest, KeysFireReloadAndWorkTheQuickBar) {
    // The stacks fold into a column on the narrow screen.
    for (const int width : {1600, 960}) {
        SCOPED_TRACE(width);
        // Each width starts from an empty save, or the rounds and items spent in the first pass
        // would be missing in the second.
        DeleteSave();
        Settings.width = width;
        Play(R"(
            set ExoArmorBuyed ExoArmor
            set ExoArmorEquiped ExoArmor
            set GuardPistolBulletName PistolBall
            set GuardPistolBulletCount 5
            set PistolBallInventoryEquipedBulletCount 2)");
        int slot = 0;
        // The inner list is built once per gun, so slot goes up by one for each: GuardPistol gets
        // 0SavedInventorySlot, RiotShotgun 1 and Launcher 2.
        for (const std::string gun : {"GuardPistol", "RiotShotgun", "Launcher"})
            for (const auto& key : {gun + "Buyed", gun + "Equiped", fmt::format("{}SavedInventorySlot", slot++)})
                SetKey(key, gun);
        const std::string stacks[] = {"FragGrenade", "Bandage", "Steroids", "Berserk"};
        for (const auto& stack : stacks)
            for (const char* suffix : {"Buyed", "Equiped"}) SetKey(stack + suffix, 2);
        StartGame();

        // One shot takes the magazine from 5 to 4 with 2 rounds in reserve, and the reload moves
        // those 2 over, giving 6/0.
        Key("Space");
        Play(R"(wait until text AmmoCount "4/2" within 1)");
        Wait(1);
        Key("R");
        Play(R"(wait until text AmmoCount "6/0" within 5)");

        Key("1");
        EXPECT_EQ(Store::GetString("0SavedInventorySlot"), "RiotShotgun");
        Wait(1);
        Key("2");
        EXPECT_EQ(Store::GetString("0SavedInventorySlot"), "Launcher");
        for (const char* key : {"3", "4", "5", "6"}) {
            Wait(1);
            Key(key);
        }
        Wait(1);
        for (const auto& stack : stacks) EXPECT_EQ(Store::GetInt(stack + "Buyed"), 1) << stack;
    }
}

} // namespace
} // namespace game
