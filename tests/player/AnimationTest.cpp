/*
 * Checks how the hero's attack clip is timed and how animation sets replace the clips of an
 * animator. The first two tests use the player of a started game; the last builds a separate rig,
 * so that its set can be filled in before the manager's first frame.
 */
#include "engine/animation/Animator.h"
#include "player/HeroTest.h"
#include "player/movement/AnimationOverrideManager.h"
#include "player/movement/PlayerAnimationView.h"

namespace game {

namespace {

class AnimationTest : public HeroTest {
protected:
    AnimationTest() { StartGame(); }

    static PlayerAnimationView& View() { return *Player().AnimationView; }
};

TEST_F(AnimationTest, AnAttackLastsAsAskedWithinTheSpeedLimits) {
    const struct {
        float asked;
        float seconds;
    } cases[] = {{0.02f, 0.05f}, {0.5f, 0.5f}, {5, 2.5f}};
    for (const auto& c : cases) {
        // The asked time is held between 0.05 and 2.5 seconds. The second call asks for 1 second
        // with the flag off and must leave the first result alone.
        View().UpdateAttackSpeedAnimation(c.asked, 0, true);
        View().UpdateAttackSpeedAnimation(1, 0, false);
        EXPECT_FLOAT_EQ(View().GetAnimationTime("Attack"), c.seconds);
    }
}

TEST_F(AnimationTest, AClipThatASetLacksStaysAsTheLastSetLeftIt) {
    auto& armors = *Player().AnimationOverrideManager;
    armors.animationSets.push_back({.setName = "Bare"});
    armors.ChangeAnimationSet("RiotArmor");
    // The set has no clips, so each lookup fails with a log line and the skin of RiotArmor stays.
    // An unknown set name is an error and changes nothing either.
    armors.ChangeAnimationSet("Bare");
    ExpectError("Animation set 'Unknown' not found!");
    armors.ChangeAnimationSet("Unknown");
    EXPECT_EQ(View().GetCurrentAnimatorStateInfo().Motion->Skin(), "RiotArmor");
    EXPECT_TRUE(Logged("not found in set 'Bare'"));
}

TEST_F(AnimationTest, ASetKeepsOnlyTheAnimatorsClipsAndGetsEachOfThemInNameOrder) {
    auto& object = Scenes::Create("Mannequin");
    const auto& clips = Animator::AddWithRig(object, "hero").Controller()->Clips;
    // The set below swaps one clip for another, which takes two of them.
    ASSERT_GE(clips.size(), 2u);
    auto& manager = object.Add<AnimationOverrideManager>();
    manager.animationSets.push_back(
        {.setName = "Odd", .animations = {{"NoSuchClip", clips[1]}, {clips[1]->Name(), clips[0]}}});
    Step();

    const auto& pairs = manager.animationSets.front().animations;
    std::vector<std::string> names;
    for (const auto& pair : pairs) names.push_back(pair.ClipName);
    std::vector<std::string> expected;
    for (const Clip* clip : clips) expected.push_back(clip->Name());
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(names, expected);
    // Of the given pairs only the one for clips[1] survives, with its replacement; NoSuchClip is
    // dropped, and the clips that the set did not mention are added with null.
    for (const auto& pair : pairs) EXPECT_EQ(pair.clip, pair.ClipName == clips[1]->Name() ? clips[0] : nullptr);
}

} // namespace

} // namespace game
