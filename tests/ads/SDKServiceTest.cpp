/*
 * Tests the ad service through its public events and the provider's behavior. The fixture writes
 * completed, closed and failed ads into one story, so that their order is checked along with their
 * number. Further tests cover the pause during an ad, repeated loading, the rhythm of
 * interstitials and the report of paid impressions. Time is let pass in steps of `LOAD_SECONDS`
 * and `WATCH_SECONDS`, since loading and watching both take a while.
 */
#include "ads/AdsTest.h"
#include "ads/GlobalCheckFloor.h"

namespace game {
namespace {

using testing::ElementsAre;

// Analytics that write down what they are told, each event as its name followed by "name=value"
// for each parameter. The dependency check stays open until a test completes `Check`.
struct Reports final : Component, IAnalytics {
    Task<DependencyStatus> CheckAndFixDependencies() override { return Check.GetTask(); }
    std::string DefaultApp() override { return ""; }
    void SetLogLevel(Verbosity) override {}
    void LogEvent(const std::string& name, const std::vector<Parameter>& parameters) override {
        Heard.push_back(name);
        for (const auto& parameter : parameters)
            std::visit([&](auto& value) { Heard.push_back(fmt::format("{}={}", parameter.Name, value)); },
                       parameter.Value);
    }

    CompletionSource<DependencyStatus> Check;
    Story Heard;
};

class SDKServiceTest : public AdsTest {
protected:
    SDKServiceTest() {
        Service->OnAdCompleted.Subscribe([this](AdType) { story.push_back("completed"); });
        Service->OnAdClosed.Subscribe([this](AdType) { story.push_back("closed"); });
        Service->OnAdFailed.Subscribe([this](AdType) { story.push_back("failed"); });
    }

    Story story;
};

/// Hears the pause notice.
struct PauseWatch final : Component {
    explicit PauseWatch(Story& heard) : Heard(heard) {}
    void OnApplicationPause(bool paused) override { Heard.push_back(paused ? "paused" : "resumed"); }
    Story& Heard;
};

TEST_F(SDKServiceTest, AnAdPausesTheGameOutlastsASceneLoadAndIsLoadedAgain) {
    Story notices;
    Object& watch = Scenes::Create("Watch");
    watch.Add<PauseWatch>(notices);
    // The scene is reloaded during the ad, and the watch has to live on to hear the game resume.
    watch.KeepAcrossScenes();
    // Nothing has loaded yet, so this request yields the "failed" that opens the story.
    Service->ShowRewardedVideo("too early");
    Seconds(LOAD_SECONDS);
    EXPECT_TRUE(Service->SDKIsInitialize());

    Service->ShowRewardedVideo("in time");
    ReloadScene();
    Seconds(1);
    EXPECT_TRUE(App->IsGamePaused());
    // The pause leaves the time scale alone.
    EXPECT_EQ(Time::Scale(), 1);
    Seconds(WATCH_SECONDS - 1);
    EXPECT_FALSE(App->IsGamePaused());
    EXPECT_THAT(story, ElementsAre("failed", "completed", "closed"));
    EXPECT_THAT(notices, ElementsAre("paused", "resumed"));

    // The ad was used up, and its successor needs a moment to load.
    EXPECT_FALSE(Service->CanShowReward());
    Seconds(LOAD_SECONDS);
    EXPECT_TRUE(Service->CanShowReward());
}

TEST_F(SDKServiceTest, KeepsLoadingUntilItSucceeds) {
    Provider->SetBehavior(Behavior::FailToLoad);
    Seconds(2);
    EXPECT_FALSE(Service->CanShowReward() || Service->CanShowInterstitial());
    EXPECT_THAT(story, testing::Contains("failed"));

    Provider->SetBehavior(Behavior::Ready);
    // No new request is made here: the service itself has kept trying.
    Seconds(LOAD_SECONDS);
    EXPECT_TRUE(Service->CanShowReward() && Service->CanShowInterstitial());
}

// An interstitial is due at changes 3 and 6, but at 6 and 7 none is to be had, so it comes at 8.
// The count then starts afresh from 8, which makes 11 the next and not 9.
TEST_F(SDKServiceTest, AnInterstitialComesAtEveryThirdFloorChangeOrAsSoonAfterAsOneIsReady) {
    std::vector<int> shownAt;
    for (int change = 1; change <= 11; ++change) {
        Provider->SetBehavior(change == 6 || change == 7 ? Behavior::NoAds : Behavior::Ready);
        Seconds(LOAD_SECONDS);
        GlobalCheckFloor::UpdateFloor();
        ReloadScene();
        if (App->IsGamePaused()) shownAt.push_back(change);
        // Ends the ad, if one is up, so that the pause does not carry over into the next change.
        CloseTheCard();
    }
    EXPECT_THAT(shownAt, ElementsAre(3, 8, 11));
}

TEST_F(SDKServiceTest, ReportsPaidImpressionsOnceTheAnalyticsAreUp) {
    Ref<Reports> reports;
    Scenes::Build("Newer", [&](Object& object) {
        reports = object.Add<Reports>();
        // This service shares the provider of the fixture's own but reports to `reports`.
        object.Add<SDKService>(SDKService::Parts{Provider, reports, object.Add<Canvas>(), object.Add<Button>()});
    });
    Seconds(LOAD_SECONDS);
    const AdInfo impression{"Network", "unit", "REWARDED", 0.25};
    Provider->Rewarded.OnRevenuePaid.Raise("unit", impression);
    // This impression is dropped and not kept for later: the list below holds a single event.
    EXPECT_THAT(reports->Heard, testing::IsEmpty());

    reports->Check.Complete(IAnalytics::DependencyStatus::Available);
    Frames();
    Provider->Interstitial.OnRevenuePaid.Raise("unit", impression);
    // The format comes from the impression itself, hence REWARDED although the interstitial's
    // event was raised.
    EXPECT_THAT(reports->Heard, ElementsAre("ad_impression", "ad_platform=Local", "ad_source=Network",
                                            "ad_unit_name=unit", "ad_format=REWARDED", "value=0.25", "currency=USD"));
}

} // namespace
} // namespace game
