/*
 * Checks timers that keep a record in the store and make up for time away by the wall clock. The
 * fixture gives the application a clock that reads now, so a test moves wall time by changing now
 * and play time by calling UpdateTimers. A new TimerManager knows no timers, so creating one of
 * the same name takes up the stored record. The two callbacks append 1 and 2 to calls, which shows
 * both how often and in what order they run.
 */
#include "core/TimerManager.h"
#include "engine/EngineTest.h"
#include "engine/FrameSteps.h"
#include "engine/storage/Store.h"

#include <locale>

namespace game {
namespace {

using namespace std::chrono_literals;

/// A number format with a decimal comma, as on many a phone.
struct DecimalComma : std::numpunct<char> {
    char do_decimal_point() const override { return ','; }
};

class TimerTest : public EngineTest {
protected:
    TimerTest() {
        App.reset();
        App.emplace(ApplicationSettings{.wallClock = [this] { return now; }});
    }

    Ref<Timer> Create(float duration) {
        return timers->CreateTimer(
            "T", duration, [this] { calls += '1'; }, [this] { calls += '2'; });
    }

    /// The first moment of 2024.
    std::chrono::system_clock::time_point now{1'704'067'200s};
    // The text by which a record gives the moment held in now; the first test compares a written
    // record with it.
    const std::string date = "-8584975396854775808";
    Owned<TimerManager> timers = MakeOwned<TimerManager>();
    std::string calls;
};

TEST_F(TimerTest, KeepsItsRecordWhileItRunsAndCompletesOnce) {
    // The comma is in force just while the record is written, to prove that 59.5 keeps its point
    // whatever the locale. The locale owns the facet and deletes it, so the bare new does not
    // leak.
    const std::locale before = std::locale::global(std::locale(std::locale::classic(), new DecimalComma));
    Create(60)->Start();
    timers->UpdateTimers(0.5f);
    std::locale::global(before);
    EXPECT_EQ(Store::GetString("T"), "T," + date + ",60, 59.5");
    Frames();
    EXPECT_TRUE(frame::WasSaveAsked());

    // Takes the remaining time far below zero. The next update completes the timer and removes its
    // record, and the one after must not call back again.
    timers->ModifyTimerRemainingTime("T", -100);
    timers->UpdateTimers(0.1f);
    timers->UpdateTimers(0.1f);
    EXPECT_EQ(calls, "12");
    EXPECT_FALSE(Store::HasKey("T"));

    // A completed timer takes no new remaining time until it is started again.
    timers->SetTimerRemainingTime("T", 5);
    EXPECT_EQ(timers->GetRemainingTime("T"), 0);
    Create(999)->Start();
    EXPECT_EQ(timers->GetRemainingTime("T"), 60) << "a registered timer keeps its own duration";
}

TEST_F(TimerTest, TakesUpItsRecordLessTheTimeAway) {
    const struct {
        std::string record;
        std::chrono::seconds away;
        bool running;
        float remaining;
        // A record of 30 s loses 10 s away and runs on at 20; 100 s away completes it, and a clock
        // set back by 10 hours takes nothing off. A rest of 0.25 s still runs, but 0.2 s completes
        // at once. In "30,75" the part after the comma is ignored. The last three records cannot
        // be read, so the timer stands idle at its own 500 s.
        const char* calls;
    } cases[] = {
        {"T," + date + ",60, 30", 10s, true, 20, ""},    {"T," + date + ",60, 30", 100s, false, 0, "12"},
        {"T," + date + ",60, 30", -10h, true, 30, ""},   {"T," + date + ",60, 0.25", 0s, true, 0.25f, ""},
        {"T," + date + ",60, 0.2", 0s, false, 0, "12"},  {"T," + date + ",60, 30,75", 0s, true, 30, ""},
        {"T," + date + ",60", 0s, false, 500, ""},       {"T,yesterday,60, 30", 0s, false, 500, ""},
        {"T," + date + ",60, 30 s", 0s, false, 500, ""},
    };
    const auto written = now;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.record);
        timers = MakeOwned<TimerManager>();
        calls.clear();
        now = written + c.away;
        Store::SetString("T", c.record);

        const auto timer = Create(500);
        EXPECT_EQ(timer->IsRunning(), c.running);
        EXPECT_FLOAT_EQ(timer->GetRemainingTime(), c.remaining);
        EXPECT_EQ(calls, c.calls);
        // The record goes exactly when the timer completed; an unreadable one stays until
        // something replaces it.
        EXPECT_EQ(Store::HasKey("T"), calls.empty());
    }
}

TEST_F(TimerTest, CountsTheTimeInTheBackgroundInFullAndOnlyOnce) {
    const auto background = [this](std::chrono::seconds away) {
        App->SetInBackground(true);
        now += away;
        App->SetInBackground(false);
    };
    Create(600)->Start();
    // 600 less 100 away and 0.5 of play gives 499.5. The hour backwards below counts as nothing,
    // so another half second leaves 499.
    background(100s);
    timers->UpdateTimers(0.5f);
    EXPECT_FLOAT_EQ(timers->GetRemainingTime("T"), 499.5f);
    background(-1h);
    timers->UpdateTimers(0.5f);
    EXPECT_FLOAT_EQ(timers->GetRemainingTime("T"), 499);

    // The record of one made anew, as after a scene load, has counted the time away already.
    background(50s);
    timers = MakeOwned<TimerManager>();
    EXPECT_FLOAT_EQ(Create(600)->GetRemainingTime(), 449);
    timers->UpdateTimers(0);
    EXPECT_FLOAT_EQ(timers->GetRemainingTime("T"), 449);
    background(500s);
    timers->UpdateTimers(0);
    EXPECT_EQ(calls, "12");
}

TEST_F(TimerTest, OneTooShortToCountCompletesAtOnceAndIsNotKept) {
    // Create gives back an empty reference here, because the timer has completed and was never
    // registered. Starting it by name therefore logs an error, whose Russian text means "not
    // found".
    EXPECT_FALSE(Create(0.1f));
    EXPECT_EQ(calls, "12");
    EXPECT_FALSE(timers->StartTimer("T"));
    EXPECT_THAT(TakeErrors(), testing::ElementsAre(testing::HasSubstr("не найден")));
}

TEST_F(TimerTest, ACallbackMayRemoveAnyTimerEvenItsOwn) {
    const auto stopAll = [this] {
        timers->StopTimer("A");
        timers->StopTimer("T");
    };
    // The first callback of A removes both timers in the middle of the update that would complete
    // them. The second callback of A still runs, while T, gone before its turn, adds neither 1 nor
    // 2.
    timers->CreateTimer("A", 1, stopAll, [this] { calls += 'A'; })->Start();
    Create(1)->Start();
    timers->UpdateTimers(2);
    EXPECT_EQ(calls, "A");
    EXPECT_THAT(Store::Keys(), testing::IsEmpty());
}

} // namespace
} // namespace game
