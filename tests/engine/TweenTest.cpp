/*
 * Runs tweens and sequences on a box in simulated time and checks both where the box is and which
 * callbacks were told, in order. The cases cover delays, loops, killing, destroyed targets,
 * pauses, scene loads and exceptions. Moves are linear, so a position at a given moment can be
 * worked out by hand.
 */
#include "engine/animation/Tween.h"

#include "engine/EngineTest.h"

namespace engine {
namespace {

class TweenTest : public EngineTest {
protected:
    static Tween MoveTo(Object& object, float x, float seconds) {
        return Tweens::Move(object, {x, 0}, seconds).SetEase(Ease::Linear);
    }
    std::function<void()> Tell(const char* what) {
        return [=, this] { Told.emplace_back(what); };
    }
    /// A member of a sequence that takes no time and only calls back.
    static Tween Call(std::function<void()> callback) { return Sequence().OnComplete(std::move(callback)); }

    Object& Box = Scenes::Create("Box");
    Story Told;
};

TEST_F(TweenTest, AYoyoReadsItsStartAfterTheDelayAndComesBackToIt) {
    MoveTo(Box, 10, 1).SetDelay(0.5f).SetLoops(2, Loop::Yoyo).OnComplete(Tell("done"));
    Seconds(0.4f);
    Box.SetPosition({2, 0});
    Seconds(0.1f);
    // The start is read at 0.5 seconds, after the box was put at 2, so half a second of the way to
    // 10 gives 6. Two yoyo loops are one trip there and one back, and the callback comes after
    // both.
    for (const float x : {6, 10, 6, 2}) {
        EXPECT_TRUE(Tweens::IsTweening(Box));
        Seconds(0.5f);
        EXPECT_NEAR(Box.Position().x, x, 0.001f);
    }
    EXPECT_FALSE(Tweens::IsTweening(Box));
    EXPECT_EQ(Told, Story{"done"});
}

TEST_F(TweenTest, ASequenceRunsItsMembersInOrderHoweverItsTimeIsCut) {
    for (const bool killed : {false, true}) {
        Box.SetPosition({0, 0});
        Sequence sequence;
        sequence.Append(Call(Tell("first"))).Append(MoveTo(Box, 4, 0.4f).OnComplete(Tell("there")));
        sequence.Join(Tweens::Scale(Box, {2, 2}, 0.2f)).AppendInterval(0.2f).Append(MoveTo(Box, -4, 0.4f));
        sequence.Append(Call(Tell("last"))).OnComplete(Tell("done"));
        EXPECT_FALSE(Tweens::IsTweening(Box));
        if (killed) {
            // Completing runs the members' callbacks in the same order as playing does and leaves
            // the box at the end values.
            sequence.Kill(true);
        } else {
            Seconds(0.9f);
            // The second move starts at 0.6, after 0.4 of moving and 0.2 of interval. At 0.9 it is
            // three quarters of the way from 4 to -4, which is -2.
            EXPECT_NEAR(Box.Position().x, -2, 0.001f);
        }
        Seconds(0.2f);
        EXPECT_EQ(Box.Position().x, -4);
        EXPECT_EQ(Box.Scale().x, 2);
        EXPECT_EQ(std::exchange(Told, {}), (Story{"first", "there", "last", "done"}));
    }
}

TEST_F(TweenTest, KillingByTargetCompletesOnlyWhenAskedAndLeavesOthersAlone) {
    Object& other = Scenes::Create("Other");
    MoveTo(other, 1, 9);
    MoveTo(Box, 10, 1).OnComplete(Tell("stopped"));
    Seconds(0.5f);
    Tweens::Kill(Box, false);
    Seconds(1);
    EXPECT_NEAR(Box.Position().x, 5, 0.001f);

    MoveTo(Box, 20, 1).OnComplete(Tell("completed"));
    MoveTo(Box, 99, 1).SetLoops(-1, Loop::Yoyo);
    // A tween with endless loops has no end to jump to, so it just stops and the box stays at 20,
    // not 99.
    Tweens::Kill(Box, true);
    Frames();
    EXPECT_EQ(Box.Position().x, 20);
    EXPECT_EQ(Told, Story{"completed"});
    EXPECT_TRUE(Tweens::IsTweening(other));
}

TEST_F(TweenTest, TweensAndSequencesDieWithAnyTargetAndWakeWhoeverWaits) {
    Object& other = Scenes::Create("Other");
    const Task<> tween = MoveTo(Box, 1, 1).OnComplete(Tell("tween")).Finished();
    const Task<> sequence = Sequence().Append(MoveTo(other, 1, 1)).Append(MoveTo(Box, 1, 1)).Finished();
    Seconds(0.2f);
    EXPECT_FALSE(tween.IsDone() || sequence.IsDone());
    Destroy(Box);
    Frames(2);
    EXPECT_TRUE(tween.IsDone() && sequence.IsDone());
    Seconds(2);
    // The sequence was still moving the other object when Box, the target of a later member, was
    // destroyed. It stops as a whole, at about 0.2, and the tasks finish though no callback is
    // told.
    EXPECT_LT(other.Position().x, 0.3f);
    EXPECT_EQ(Told, Story{});
}

TEST_F(TweenTest, OnlyTweensOfWhatOutlivesScenesGoOnThroughAPauseAndASceneLoad) {
    Object& kept = Scenes::Create("Kept");
    kept.KeepAcrossScenes();
    MoveTo(kept, 1, 1).OnComplete(Tell("kept"));
    MoveTo(Box, 1, 1).OnComplete(Tell("box"));
    Sequence().AppendInterval(0.1f).Append(Call(Tell("no target")));
    App->SetGamePaused(true);
    Seconds(0.5f);
    EXPECT_EQ(Box.Position().x, 0);
    App->SetGamePaused(false);
    ReloadScene();
    Seconds(0.6f);
    // The kept tween needs 1 second and gets 0.5 in the pause and 0.6 after the load. A sequence
    // without a target is treated like the box's tween: it neither runs in the pause nor survives
    // the load.
    EXPECT_EQ(Told, Story{"kept"});
}

TEST_F(TweenTest, AThrowingTweenOrCallbackCostsOneErrorLine) {
    const auto fail = [](auto...) { throw std::runtime_error("broken"); };
    Tween::Custom(Box, 1, [=]() -> Tween::Apply { return fail; });
    Sequence().Append(Call(fail)).AppendInterval(0.1f).Append(Call(Tell("went on")));
    Seconds(1);
    // One error comes from each. The broken tween is not tried again in later frames, and the
    // sequence goes on past its broken callback.
    EXPECT_EQ(TakeErrors().size(), 2u);
    EXPECT_EQ(Told, Story{"went on"});
}

} // namespace
} // namespace engine
