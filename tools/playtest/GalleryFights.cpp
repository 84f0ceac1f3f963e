/*
 * Stages one fight for each row of `FIGHTS` and takes its picture. The row fills in the `ARRIVAL`
 * script, which writes a save, starts the game and rides to the floor; the zombies are then placed
 * and the hero fires until a hit shows.
 */
#include "playtest/Gallery.h"
#include "playtest/Script.h"
#include "world/portals/Door.h"

namespace playtest {
namespace {

constexpr struct Fight {
    const char* theme;
    int floor;
    const char* armor;
    const char* gun;
    const char* ammunition;
    /// From the nearest to the farthest.
    std::array<const char*, 3> zombies;
} FIGHTS[] = {
    {"prison", 13, "LeatherJacket", "RiotShotgun", "Buckshot", {"casual", "cop", "bully"}},
    {"walkway", 26, "GuardVest", "StingerSMG", "SmgBall", {"oldfighter", "cop_armored", "jock"}},
    {"tech", 63, "ExoArmor", "AssaultRifle", "RifleBall", {"robo", "cyber_glitch", "jock_hardwired"}},
    {"slum", 44, "RiotArmor", "Magnum", "MagnumLead", {"cas_taff", "girl", "metalskin"}},
};

// `AddFights` fills the names in braces: for the tech row, "{armor}Buyed {armor}" becomes
// "ExoArmorBuyed ExoArmor".
constexpr const char* ARRIVAL = R"(set Stage {floor}
    set Coins 1284
    set PieceCount 36
    set {armor}Buyed {armor}
    set {armor}Equiped {armor}
    set {gun}Buyed {gun}
    set {gun}Equiped {gun}
    set 0SavedInventorySlot {gun}
    set {gun}BulletName {ammunition}
    set {gun}BulletCount 5
    set {ammunition}InventoryEquipedBulletCount 18
    set FireAxeBuyed FireAxe
    set FireAxeEquiped FireAxe
    set 1SavedInventorySlot FireAxe
    set FragGrenadeBuyed 2
    set FragGrenadeEquiped 2
    set SteroidsBuyed 3
    set SteroidsEquiped 3
    start game
    walk LevelLift
    tap Interact
    wait 1.5
    tap QuickItem1)";

} // namespace

void Gallery::AddFights() {
    for (const Fight& fight : FIGHTS) {
        // Without this, keys of the fight before, such as its armor marked as equipped, would stay
        // in the save.
        _game.DeleteSave();
        PlayScript(_game,
                   fmt::format(fmt::runtime(ARRIVAL), fmt::arg("floor", fight.floor), fmt::arg("armor", fight.armor),
                               fmt::arg("gun", fight.gun), fmt::arg("ammunition", fight.ammunition)),
                   fight.theme);
        for (const auto& door : Scenes::FindAll<game::Door>()) door->OpenDoor();
        _game.WalkTo(Hero().Position().x + 7);

        float distance = 3;
        // The distance grows before it is used, so the three stand at 5.2, 7.4 and 9.6.
        for (const char* kind : fight.zombies) _game.SpawnBesideHero(std::string("Zombies/") + kind, distance += 2.2f);
        _game.Wait(0.5f);
        _game.Press("Fire");
        // The finger stays down until the picture is taken, so the hero is still on the trigger in
        // it. The text that floats up stands for a hit.
        if (!_game.WaitUntil([] { return IsShown("floating_text"); }))
            throw Failure("no shot hit in the {}", fight.theme);
        _game.Step();
        Take(fmt::format("fights/{}", fight.theme));
        _game.Release("Fire");
    }
}

} // namespace playtest
