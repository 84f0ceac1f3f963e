#include "player/HeroTest.h"

namespace game {
namespace {

/// Each action takes the time that its figures give, to within a frame.
class FrameRateTest : public HeroTest, public testing::WithParamInterface<int> {
protected:
    void SetUp() override { Settings.frameSeconds = 1.0f / float(GetParam()); }

    double Frame() const { return Settings.frameSeconds + 1e-4; }

    double SecondsUntil(const std::function<bool()>& condition) {
        const double start = Time::Now();
        EXPECT_TRUE(WaitUntil(condition, 20));
        return Time::Now() - start;
    }
};

TEST_P(FrameRateTest, AGunFiresAtItsRate) {
    constexpr int SHOTS = 20;
    for (const float seconds : {0.07f, 0.13f, 0.41f}) {
        CarryGun("StingerSMG", "SmgBall", 0, 0);
        StartGame();
        SetWeaponFigures({.shoot_speed = seconds, .ammo = 50});
        Weapon().SetAmmoInClip(SHOTS + 1);
        Press("Fire");
        SecondsUntil([] { return Weapon().EquipedBulletCount == SHOTS; });
        EXPECT_NEAR(SecondsUntil([] { return Weapon().EquipedBulletCount == 0; }), SHOTS * seconds, Frame()) << seconds;
    }
}

TEST_P(FrameRateTest, AReloadTakesItsTime) {
    constexpr float SECONDS = 2.23f;
    constexpr int CLIP = 6;
    const struct {
        const char *gun, *rounds;
        int actions;
    } cases[] = {{"GuardPistol", "PistolBall", 1}, {"RiotShotgun", "Buckshot", CLIP}};
    for (const auto& c : cases) {
        CarryGun(c.gun, c.rounds, 0, 20);
        StartGame();
        SetWeaponFigures({.reload_speed = SECONDS, .ammo = CLIP});
        Press("Fire");
        const double took = SecondsUntil([] { return Weapon().EquipedBulletCount == CLIP; });
        // Loading is counted in physics steps.
        const double due = c.actions * std::ceil(SECONDS / float(c.actions) / Time::STEP) * Time::STEP;
        EXPECT_NEAR(took, due, c.actions * Frame()) << c.gun;
    }
}

TEST_P(FrameRateTest, TheHeroWalksAtHisSpeed) {
    constexpr float WAY = 9;
    StartGame();
    Press("WalkLeft");
    const float goal = Hero().Position().x - WAY;
    EXPECT_NEAR(SecondsUntil([&] { return Hero().Position().x <= goal; }), WAY / Stats().MoveSpeed, Frame());
}

INSTANTIATE_TEST_SUITE_P(FramesASecond, FrameRateTest, testing::Values(30, 60, 120));

} // namespace
} // namespace game
