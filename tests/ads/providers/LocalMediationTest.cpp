/*
 * Tests the local ad provider: that its notices come after the call that caused them, and that its
 * card lies over the whole game and takes its touches. The first test listens to the provider
 * itself; the second runs the full game.
 */
#include "ads/AdsTest.h"
#include "engine/graphics/Camera.h"
#include "support/GameTest.h"

namespace game {
namespace {

using testing::ElementsAre;
using LocalMediationTest = AdsTest;

TEST_F(LocalMediationTest, ItsNoticesComeOnLaterFrames) {
    Story heard;
    Provider->Rewarded.OnLoaded.Subscribe([&](const std::string& unit, const AdInfo&) { heard.push_back(unit); });
    Provider->Rewarded.OnDisplayFailed.Subscribe(
        [&](const std::string& unit, const AdError&, const AdInfo&) { heard.push_back("failed " + unit); });
    Seconds(LOAD_SECONDS);
    // The service has loaded ads of its own by now; only what this test asks for is to count.
    heard.clear();

    Provider->LoadRewardedAd("unit");
    Frames();
    EXPECT_THAT(heard, testing::IsEmpty()) << "loading takes a moment";
    Seconds(LOAD_SECONDS);
    EXPECT_THAT(heard, ElementsAre("unit"));

    Provider->SetBehavior(Behavior::FailToDisplay);
    Provider->ShowRewardedAd("unit");
    // The failure must not be told from within the call, only on a later frame.
    EXPECT_THAT(heard, ElementsAre("unit"));
    Frames();
    EXPECT_THAT(heard, ElementsAre("unit", "failed unit"));
}

TEST_F(GameTest, TheAdCardCoversTheScreen) {
    StartGame();
    ASSERT_TRUE(WaitUntil([] { return SDKService::Instance()->CanShowReward(); }));
    ASSERT_TRUE(playtest::TouchPointOf(FindNamed("Fire")));
    SDKService::Instance()->ShowRewardedVideo("test_placement");
    Step();
    const Rect card = Named<Widget>("AdCard").VisibleRect();
    // Holding both opposite corners, the card covers the whole screen.
    EXPECT_TRUE(card.Contains({0, 0}) && card.Contains(Screen::Size()));
    // The fire button is still there but can no longer be touched through the card.
    EXPECT_FALSE(playtest::TouchPointOf(FindNamed("Fire")));
    EXPECT_TRUE(playtest::TouchPointOf(FindNamed("CloseAd")));
    Tap("CloseAd");
    EXPECT_TRUE(WaitUntil([] { return bool(playtest::TouchPointOf(FindNamed("Fire"))); }, 1));
}

} // namespace
} // namespace game
