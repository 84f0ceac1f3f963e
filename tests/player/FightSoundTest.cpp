/*
 * Plays a crowded fight with three guns and measures the loudest sample of the mixed sound. Each
 * gun gets a new save and a new loopback, then a grenade and held fire among eight zombies. Game
 * frames and sound are advanced in equal slices, so the effects overlap as they would in play.
 */
#include "engine/Loopback.h"
#include "support/GameTest.h"

namespace game {
namespace {

using FightSoundTest = GameTest;

TEST_F(FightSoundTest, ACrowdUnderFireAndGrenadesIsLoudButDoesNotClip) {
    const std::pair<std::string, std::string> guns[] = {
        {"AssaultRifle", "RifleBall"}, {"RiotShotgun", "Buckshot"}, {"Launcher", "FragShell"}};
    for (const auto& [gun, ammunition] : guns) {
        Loopback loopback(2);
        // Otherwise the gun of the last pass would still be saved as carried.
        DeleteSave();
        StartGame({{"ExoArmorBuyed", "ExoArmor"},
                   {"ExoArmorEquiped", "ExoArmor"},
                   {gun + "Buyed", gun},
                   {gun + "Equiped", gun},
                   {"0SavedInventorySlot", gun},
                   {gun + "BulletName", ammunition},
                   {gun + "BulletCount", 20},
                   {"FragGrenadeBuyed", 1},
                   {"FragGrenadeEquiped", 1}});
        // What was started before anyone listened is let ring out.
        loopback.Render(3);
        float distance = 5;
        // The distance grows before it is used, so the zombies stand from 5.7 to 10.6 away.
        for (const char* kind : {"casual", "cop", "girl", "cop_armored", "robo", "bully", "jock", "metalskin"})
            SpawnBesideHero(std::string("Zombies/") + kind, distance += 0.7f);

        float peak = 0;
        // Steps one frame and renders just as much sound, keeping the highest absolute sample. The
        // peak carries over from the grenade to the gunfire.
        const auto listen = [&](float seconds) {
            for (int frame = 0; frame < int(seconds / Settings.frameSeconds); ++frame) {
                Step();
                for (const float sample : loopback.Render(Settings.frameSeconds))
                    peak = std::max(peak, std::abs(sample));
            }
        };
        Tap("QuickGrenade");
        listen(1.2f);
        Press("Fire");
        listen(5);
        Close();
        // The lower bound proves that the fight was heard at all; 1 is full scale, where clipping
        // begins.
        EXPECT_GT(peak, 0.4f) << gun;
        EXPECT_LT(peak, 1) << gun;
    }
}

} // namespace
} // namespace game
