/*
 * Measures how long firing, reloading and walking take at 120, 60 and 30 frames a second, so that
 * nothing depends on the frame rate. ExpectSteady sets the frame's length and calls the measure,
 * which restarts the game each time so that no run inherits ammunition or a position from the one
 * before.
 */
#include "player/HeroTest.h"

namespace game {
namespace {

class FrameRateTest : public HeroTest {
protected:
    double SecondsUntil(const std::function<bool()>& condition) {
        const double start = Time::Now();
        // Twenty seconds leave room for the longest wait here, 20 shots at 0.41, or 8.2 seconds.
        EXPECT_TRUE(WaitUntil(condition, 20));
        return Time::Now() - start;
    }

    /// At 120 frames a second it takes about as long as it should, and at 60 and 30 no more than `frames` of theirs
    /// longer or shorter than that.
    void ExpectSteady(double seconds, int frames, const std::function<double()>& measure) {
        const auto at = [&](float rate) {
            Settings.frameSeconds = 1 / rate;
            return measure();
        };
        const double finest = at(120);
        EXPECT_NEAR(finest, seconds, 0.03 * seconds);
        // With one frame allowed, 30 frames a second may differ by 0.0334 seconds and 60 by
        // 0.0168.
        for (const float rate : {60.0f, 30.0f}) EXPECT_NEAR(at(rate), finest, frames / rate + 1e-4) << rate;
    }
};

TEST_F(FrameRateTest, AGunFiresAtOneRate) {
    constexpr int SHOTS = 20;
    for (const float seconds : {0.07f, 0.41f})
        ExpectSteady(SHOTS * seconds, 1, [&] {
            CarryGun("AssaultRifle", "RifleBall", 0, 0);
            StartGame();
            SetWeaponFigures({.shoot_speed = seconds, .ammo = 50});
            // One round more than is timed: the clock starts once the first shot has left 20, so
            // exactly 20 intervals are measured.
            Weapon().SetAmmoInClip(SHOTS + 1);
            Press("Fire");
            SecondsUntil([] { return Weapon().EquipedBulletCount == SHOTS; });
            return SecondsUntil([] { return Weapon().EquipedBulletCount == 0; });
        });
}

TEST_F(FrameRateTest, AReloadTakesOneTime) {
    constexpr float SECONDS = 2.23f;
    constexpr int CLIP = 6;
    const struct {
        const char *gun, *rounds;
        // How many timed steps the reload has, each of which may be rounded to a frame: six for
        // the shotgun.
        int actions;
    } cases[] = {{"GuardPistol", "PistolBall", 1}, {"RiotShotgun", "Buckshot", CLIP}};
    for (const auto& c : cases)
        ExpectSteady(SECONDS, c.actions, [&] {
            Close();
            CarryGun(c.gun, c.rounds, 0, 20);
            StartGame();
            SetWeaponFigures({.reload_speed = SECONDS, .ammo = CLIP});
            Press("Fire");
            return SecondsUntil([] { return Weapon().EquipedBulletCount == CLIP; });
        });
}

TEST_F(FrameRateTest, TheHeroWalksAtOneSpeed) {
    constexpr float WAY = 9.1f;
    StartGame();
    // The game started above serves to read the hero's speed for the expected time.
    ExpectSteady(WAY / Stats().MoveSpeed, 1, [&] {
        StartGame();
        Press("WalkLeft");
        return SecondsUntil([goal = Hero().Position().x - WAY] { return Hero().Position().x <= goal; });
    });
}

} // namespace
} // namespace game
