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
        View().UpdateAttackSpeedAnimation(c.asked, 0, true);
        View().UpdateAttackSpeedAnimation(1, 0, false);
        EXPECT_FLOAT_EQ(View().GetAnimationTime("Attack"), c.seconds);
    }
}

TEST_F(AnimationTest, AClipThatASetLacksStaysAsTheLastSetLeftIt) {
    auto& armors = *Player().AnimationOverrideManager;
    armors.animationSets.push_back({.setName = "Bare"});
    armors.ChangeAnimationSet("RiotArmor");
    armors.ChangeAnimationSet("Bare");
    ExpectError("Animation set 'Unknown' not found!");
    armors.ChangeAnimationSet("Unknown");
    EXPECT_EQ(View().GetCurrentAnimatorStateInfo().Motion->Skin(), "RiotArmor");
    EXPECT_TRUE(Logged("not found in set 'Bare'"));
}

} // namespace

} // namespace game
