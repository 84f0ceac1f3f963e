/*
 * Drives the animator with a small controller: Walk loops with a step event and root motion, a
 * trigger leads from any state to Blow, and Blow returns to Walk at its end. The fixture collects
 * event names in story, so tests compare what was raised and in what order. The later tests use a
 * real rig and bare curves instead.
 */
#include "engine/animation/Animator.h"

#include "engine/EngineTest.h"
#include "engine/animation/Rig.h"

namespace engine {
namespace {

using testing::ElementsAre;
using Comparison = AnimatorController::Condition::Test;

struct AnimatorTest : EngineTest {
    AnimatorTest() {
        animator = Scenes::Create("Actor").Add<Animator>(&controller);
        for (const char* name : {"step", "begin", "end"})
            animator->On(name).Subscribe([this](const AnimationEvent& event) { story.push_back(event.Name); });
    }
    static Clip Read(const char* json) { return Clip(Data::Parse(json, "test")); }

    // One round takes 0.5 s, moves 1 unit along x and raises step once, so a second at speed 1
    // gives 2 units and 2 steps.
    const Clip walk = Read(R"({"name": "walk", "length": 0.5, "loop": true, "root": [[0, 0, 0, "linear"], [0.5, 1, 0]],
                               "events": [{"time": 0.25, "name": "step"}]})");
    const Clip blow = Read(R"({"name": "blow", "length": 1,
                               "events": [{"time": 0, "name": "begin"}, {"time": 1, "name": "end"}]})");
    // Refers to states and parameters by index: To 0 is Walk, To 1 is Blow, and the condition
    // reads parameter 0, Strike. It points at the clips above, which have to outlive it; members
    // are destroyed in reverse order, so they do.
    const AnimatorController controller{
        .Clips = {&walk, &blow},
        .Parameters = {{"Strike", ParameterType::Trigger}, {"Speed", ParameterType::Float, 1}},
        .States = {{"Walk", "", &walk, 1, 1}, {"Blow", "", &blow, 1, 1, {{.To = 0, .ExitTime = 1}}}},
        .AnyState = {{.To = 1, .Conditions = {{0, Comparison::NotEqual, 0}}, .HasTrigger = true}}};
    Ref<Animator> animator;
    Story story;
};

TEST_F(AnimatorTest, NoEventOrRootMotionIsLostAtAnySpeedOrFrameLength) {
    float walked = 0;
    animator->OnRootMotion.Subscribe([&](Vec2 step) { walked += step.x; });
    // Mirrors the actor, which turns the root motion round, hence the negative distance expected
    // below.
    animator->GetObject().SetScale({-1, 1});
    for (const float speed : {1.0f, 20.0f})
        for (const int framesPerSecond : {10, 120}) {
            story.clear();
            walked = 0;
            animator->Play("Walk");
            animator->SetFloat("Speed", speed);
            // Both rates add up to one second. At speed 20 and 10 frames a second, one frame
            // covers 2 s of the clip, or four rounds, and all four steps must still be raised.
            // NormalizedTime counts whole rounds, so it ends at 40.
            Frames(framesPerSecond, 1.0f / float(framesPerSecond));
            EXPECT_EQ(story.size(), std::size_t(2 * speed));
            EXPECT_NEAR(walked, -2 * speed, 0.01f);
            EXPECT_NEAR(animator->CurrentState().NormalizedTime, 2 * speed, 0.01f);
        }
}

TEST_F(AnimatorTest, ATriggerIsUsedUpAndTheStateLeavesAtItsExitTime) {
    animator->SetTrigger("Strike");
    Seconds(0.9f);
    EXPECT_EQ(animator->CurrentState().Name, "Blow");
    // At 1.1 s in all, Blow has passed its exit time of one full length. Had the trigger not been
    // used up, it would lead straight back to Blow.
    Seconds(0.2f);
    EXPECT_EQ(animator->CurrentState().Name, "Walk");
    EXPECT_THAT(story, ElementsAre("begin", "end"));

    animator->Play("Blow");
    animator->SetFloat("Speed", 3);
    // Switching the object off puts the animator back to its first state and each parameter to its
    // default, so a pooled actor does not start in the middle of a blow.
    animator->GetObject().SetActive(false);
    EXPECT_EQ(animator->CurrentState().Name, "Walk");
    EXPECT_EQ(animator->GetFloat("Speed"), 1);
}

TEST_F(AnimatorTest, AnOverrideIsPlayedInItsClipsPlace) {
    const auto overrides = std::make_shared<OverrideController>(controller);
    animator->SetOverrideController(overrides);
    // Set after the animator already has the controller, so the change must be seen later on. Walk
    // then plays the other clip: begin is raised, and no step at 0.25 s.
    overrides->SetOverride(walk, &blow.WithSkin("armored"));
    Seconds(0.5f);
    EXPECT_THAT(story, ElementsAre("begin"));
    EXPECT_EQ(animator->CurrentState().Motion->Skin(), "armored");
}

TEST_F(AnimatorTest, AChildRidesOnItsBoneAndAMirroredRigSomersaultsBackwards) {
    Object& zombie = Scenes::Create("Zombie");
    Animator& figure = Animator::AddWithRig(zombie, "casual");
    for (const Clip* clip : figure.Controller()->Clips)
        for (const auto& event : clip->GetTracks().Events)
            figure.On(event.Name).Subscribe([](const AnimationEvent&) {});
    // The animator reports root motion as steps; this listener is what applies them to the zombie,
    // whose x is checked at the end.
    figure.OnRootMotion.Subscribe([&](Vec2 step) { zombie.Move(step); });
    Object& hat = zombie.AddChild("Hat");
    zombie.Get<Rig>()->Attach("head", hat);
    Frames();
    EXPECT_GT(hat.Position().y, 1.5f);
    figure.Play("sault");
    Seconds(3);
    EXPECT_LT(hat.Position().y, 1);
    EXPECT_GT(zombie.Position().x, 1);
}

TEST(CurveTest, KeysAreJoinedAsTheySayAndALoopComesRound) {
    const struct {
        const char* keys;
        // Between values 0 and 8 at a quarter of the way, the default smooth join gives 8 * (3 *
        // 0.0625 - 2 * 0.015625) = 1.25 and the linear one 2. "in" squares the time, so halfway
        // gives 2, and "step" holds the earlier value. Before the first key its value holds,
        // unless there is a period: with 1.5, time 0 lies midway between the key at 1 and the one
        // at 0.5 come round to 2, giving 4.
        float period, time, value;
    } cases[] = {{R"([[0, 0], [1, 8]])", 0, 0.25f, 1.25f},  {R"([[0, 0, "linear"], [1, 8]])", 0, 0.25f, 2},
                 {R"([[0, 0, "in"], [1, 8]])", 0, 0.5f, 2}, {R"([[0, 0, "step"], [1, 8]])", 0, 0.9f, 0},
                 {R"([[0.5, 3], [1, 8]])", 0, 0, 3},        {R"([[0.5, 0], [1, 8, "linear"]])", 1.5f, 0, 4}};
    for (const auto& c : cases)
        EXPECT_FLOAT_EQ(Curve(Data::Parse(c.keys, "test"), 1, c.period).At(c.time).x, c.value) << c.keys;
}

} // namespace
} // namespace engine
