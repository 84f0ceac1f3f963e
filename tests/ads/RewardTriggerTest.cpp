/*
 * Tests the two kinds of reward trigger, a button and a table, side by side on one ad service.
 * Each trigger writes what it reports into its own story: "asked" when it wants a video, then
 * "earned" or "not" when the ad ends. A test taps, lets time pass and takes the stories, which
 * empties them for the next step.
 */
#include "ads/AdsTest.h"
#include "ads/GlobalTimer.h"
#include "ads/RewardButton.h"
#include "ads/RewardTable.h"

namespace game {
namespace {

using testing::ElementsAre;

class RewardTriggerTest : public AdsTest {
protected:
    /// A trigger, the control that works it and what it has reported.
    struct Watched {
        Ref<Button> Control;
        Story Told;

        void Tap() const { Control->OnClick.Raise(); }
        Story Take() { return std::exchange(Told, {}); }
    };

    // Waits for the first ad to load, so that each test begins with one ready.
    RewardTriggerTest() {
        Watch(button, [](Object& object) { object.Add<RewardButton>(object.Add<Button>(), "button"); });
        Watch(table, [](Object& object) {
            object.Add<Button>();
            object.Add<RewardTable>("table");
        });
        Seconds(LOAD_SECONDS);
    }

    // The subscriptions hold a reference to `watched`, which must therefore outlive the trigger
    // and stay in its place, as the fixture's members do.
    static void Watch(Watched& watched, const Object::Builder& build) {
        auto& object = Scenes::Build("Trigger", build);
        watched.Control = object.Get<Button>();
        auto& trigger = *object.Get<RewardTrigger>();
        trigger.OnShowVideo.Subscribe([&watched] { watched.Told.push_back("asked"); });
        trigger.OnShowFullVideo.Subscribe(
            [&watched](bool earned) { watched.Told.push_back(earned ? "earned" : "not"); });
    }

    Watched button, table;
};

TEST_F(RewardTriggerTest, EveryEnabledTriggerHearsHowAnAdEnded) {
    table.Tap();
    Seconds(WATCH_SECONDS);
    EXPECT_THAT(table.Take(), ElementsAre("asked", "earned"));
    // The button did not ask, yet it hears the ending because it is enabled.
    EXPECT_THAT(button.Take(), ElementsAre("earned"));

    // The ad just shown is used up, so the next one needs its time to load.
    Seconds(LOAD_SECONDS);
    table.Control->GetObject().SetActive(false);
    button.Tap();
    // Well short of the whole ad, so closing the card now forfeits the reward.
    Seconds(2);
    CloseTheCard();
    EXPECT_THAT(button.Take(), ElementsAre("asked", "not"));
    EXPECT_THAT(table.Take(), testing::IsEmpty());
}

TEST_F(RewardTriggerTest, AnAdThatCannotBeShownEndsWithoutTheRewardAndTheTriggerWorksAgain) {
    for (const Behavior failure : {Behavior::NoAds, Behavior::FailToDisplay}) {
        for (Watched* trigger : {&button, &table}) {
            Provider->SetBehavior(failure);
            trigger->Tap();
            Frames(2);
            EXPECT_THAT(trigger->Take(), ElementsAre("asked", "not"));
            EXPECT_TRUE(button.Told.empty() && table.Told.empty()) << "only the one that asked is told";

            Provider->SetBehavior(Behavior::Ready);
            Seconds(LOAD_SECONDS);
            trigger->Tap();
            // The extra second loads a fresh ad for the next round.
            Seconds(WATCH_SECONDS + LOAD_SECONDS);
            EXPECT_THAT(trigger->Take(), ElementsAre("asked", "earned"));
            // The trigger that did not ask has heard "earned" as well, and that must not leak into
            // the next round.
            button.Told = table.Told = {};
        }
    }
}

TEST_F(RewardTriggerTest, NeitherAFailedLoadNorASecondTapEndsTheAdOnScreen) {
    button.Tap();
    // The failure is raised by hand, for another unit, while the ad is on screen.
    Provider->Rewarded.OnLoadFailed.Raise("another unit", {"No network."});
    button.Tap();
    Seconds(WATCH_SECONDS);
    // The second tap is reported as asked, but only one ending follows.
    EXPECT_THAT(button.Take(), ElementsAre("asked", "asked", "earned"));
}

TEST_F(RewardTriggerTest, WithNoAdReadyTheButtonIsLockedAndTheTableDeaf) {
    Provider->SetBehavior(Behavior::NoAds);
    Seconds(0.2f);
    table.Tap();
    EXPECT_FALSE(button.Control->Interactable);
    // Not even "asked" is reported: the table ignores the tap.
    EXPECT_THAT(table.Take(), testing::IsEmpty());

    Provider->SetBehavior(Behavior::Ready);
    Seconds(0.2f);
    EXPECT_TRUE(button.Control->Interactable);
}

TEST_F(RewardTriggerTest, TheRefreshCoolDownRunsOnThroughSceneLoads) {
    GlobalTimer::StartTimer(1);
    ReloadScene();
    // The timer was started for one minute: it is still running after 59 seconds and has run out
    // after 61.
    Seconds(59);
    EXPECT_FALSE(GlobalTimer::Value());
    Seconds(2);
    EXPECT_TRUE(GlobalTimer::Value());
}

} // namespace
} // namespace game
