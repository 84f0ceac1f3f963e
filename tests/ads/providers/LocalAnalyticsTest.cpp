/*
 * Tests the journal that local analytics keep beside the save file, one JSON object to a line. The
 * first test goes the whole way from a watched ad to the line in the file; the second writes
 * events directly to see a full journal replaced.
 */
#include "ads/providers/LocalAnalytics.h"

#include "BuildInfo.h"
#include "ads/SDKService.h"
#include "support/GameTest.h"

#include <filesystem>
#include <fstream>

namespace game {
namespace {

namespace fs = std::filesystem;

class LocalAnalyticsTest : public GameTest {
protected:
    static fs::path Journal() {
        return fs::path(Application::Current().Settings().savePath).parent_path() / "analytics.jsonl";
    }
    static std::vector<std::string> Lines(const fs::path& file) {
        std::vector<std::string> lines;
        std::ifstream in(file);
        for (std::string line; std::getline(in, line);) lines.push_back(line);
        return lines;
    }
};

TEST_F(LocalAnalyticsTest, AnImpressionIsAJsonLineBesideTheSaveAndTheKeyIsNeverLogged) {
    // The test reads the log as well, for the analytics' entry and for the absence of the key.
    Settings.debug = true;
    StartGame();
    ASSERT_TRUE(WaitUntil([] { return SDKService::Instance()->CanShowReward(); }));
    SDKService::Instance()->ShowRewardedVideo("test_placement");
    // The ad is left to run out and the card to close by itself, within ten seconds.
    ASSERT_TRUE(WaitUntil([] { return !IsShown("AdCard"); }, 10));

    const auto lines = Lines(Journal());
    ASSERT_EQ(lines.size(), 1u);
    const Data event = Data::Parse(lines.front(), "journal");
    EXPECT_EQ(event["event"].String(), "ad_impression");
    EXPECT_EQ(event["parameters"]["ad_format"].String(), "REWARDED");
    EXPECT_TRUE(Logged("[ANALYTICS]"));
    EXPECT_FALSE(Logged(build::AD_SDK_KEY));
    // The one byte more is the newline that ends the line.
    EXPECT_EQ(fs::file_size(Journal()), lines.front().size() + 1);
}

TEST_F(LocalAnalyticsTest, AFullJournalIsSetAsideAndANewOneBegun) {
    StartGame();
    // The stream is a temporary, closed at the end of this statement, so the file is complete
    // before the first event. It holds 307200 characters and a newline.
    std::ofstream(Journal()) << std::string(300 << 10, 'x') << '\n';
    First<LocalAnalytics>().LogEvent("first", {});
    First<LocalAnalytics>().LogEvent("second", {{"value", 2.0}});
    // The second event joins the first: the new journal is far from full and is not set aside
    // again.
    EXPECT_THAT(Lines(Journal()), testing::ElementsAre(R"({"event":"first","parameters":{}})",
                                                       R"({"event":"second","parameters":{"value":2}})"));
    EXPECT_EQ(fs::file_size(Journal().string() + ".old"), (300 << 10) + 1);
}

} // namespace
} // namespace game
