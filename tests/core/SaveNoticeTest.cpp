/*
 * Checks that coins outlive a save file overwritten with garbage and that the player is told of
 * the damage at one start, not at the next.
 */
#include "support/GameTest.h"

#include <fstream>

namespace game {
namespace {

TEST_F(GameTest, ThePlayerIsToldOfADamagedSaveOnce) {
    SetKey("Coins", 40);
    Start();
    Start();
    // The path is read before Close, while there is still an application to ask.
    const std::string save = Application::Current().Settings().savePath;
    Close();
    std::ofstream(save) << "garbage";

    Start();
    EXPECT_THAT(TextOf("SaveNotice/Message"), testing::HasSubstr("damaged"));
    EXPECT_EQ(Store::GetInt("Coins"), 40);
    Wait(10);
    EXPECT_FALSE(IsShown("SaveNotice/Message"));
    Start();
    EXPECT_FALSE(IsShown("SaveNotice/Message"));
}

} // namespace
} // namespace game
