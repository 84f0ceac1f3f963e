/*
 * Builds items from small JSON tables and from the real weapon data, and checks their levels,
 * wear, clips and figures. Saved state is keyed by the item's name, so a second item made under
 * the same name picks up what the first one saved; several tests use this as their reload. The
 * last tests hold the shipped weapon tables to rules that code elsewhere can count on.
 */
#include "player/HeroTest.h"
#include "player/weapons/Firepower.h"
#include "scenes/templates/ItemData.h"

#include <set>

namespace game {

namespace {

class ItemTest : public GameTest {
protected:
    ItemTest() { StartEmpty(); }

    // Name and Json have to be set before Initialize, which reads the table and the saved level
    // and durability for that name.
    template <class T = WeaponItem>
    static T& Make(std::optional<std::string> table, const std::string& name = "Rod") {
        auto& item = Scenes::Create(name).Add<T>();
        item.Name = name;
        item.Json = std::move(table);
        item.Initialize();
        return item;
    }

    // The levels are out of order on purpose: a new item must start on the record numbered 1, with
    // damage 10, and not on the first one listed.
    static constexpr const char* THREE_LEVELS = R"({"Levels": [{"level": 2, "damage": 20, "durability": 70},
        {"level": 1, "damage": 10, "durability": 50, "capture": 2}, {"level": 3, "damage": 30, "durability": 90}]})";
};

TEST_F(ItemTest, UpgradesKeepTheWearAndStopAtTheLastLevel) {
    auto& rod = Make(THREE_LEVELS);
    EXPECT_EQ(rod.ItemStats->damage, 10);
    rod.RemoveDurability(7.5f);
    // Two upgrades reach level 3 and the third changes nothing. The wear stays as it was: 50 - 7.5
    // = 42.5, not the 90 of the new level.
    for (int i = 0; i < 3; ++i) rod.Upgrade();
    EXPECT_EQ(rod.ItemStats->damage, 30);
    EXPECT_EQ(rod.CurrentDurability, 42.5f);

    auto& reloaded = Make(THREE_LEVELS);
    EXPECT_EQ(reloaded.ItemLevel(), 3);
    // Saved in whole points, rounded up, so that only what is broken comes back at 0.
    EXPECT_EQ(reloaded.CurrentDurability, 43);
    // Taking 100 from 43 stops at 0. The default of -1 in the next read tells a saved 0 from a key
    // that was never written.
    reloaded.RemoveDurability(100);
    EXPECT_EQ(Store::GetInt("RodItemDurability", -1), 0);
    reloaded.ResetDurability();
    EXPECT_EQ(Store::GetInt("RodItemDurability"), 90);

    // A saved level beyond the table falls back to the last one. Armor, on the next check, takes
    // its full durability from defense.
    Store::SetInt("RodItemLevel", 7);
    EXPECT_EQ(Make(THREE_LEVELS).ItemStats->level, 3);
    EXPECT_EQ(Make<ArmorItem>(R"({"Levels": [{"level": 1, "defense": 60}]})", "Vest").CurrentDurability, 60);
}

TEST_F(ItemTest, ABadTableLeavesTheItemWithoutStats) {
    EXPECT_FALSE(Make(std::nullopt).ItemStats);
    EXPECT_TRUE(Logged("file is missing!"));
    EXPECT_FALSE(Make(R"({"Levels": [{"level": 2}]})").ItemStats);
    EXPECT_TRUE(Logged("Уровень 1 не существует"));
    // Broken JSON, an empty list and an unknown field name all end in the same error, which has to
    // be announced before each Make.
    for (const char* table : {"{", R"({"Levels": []})", R"({"Levels": [{"level": 1, "dmg": 3}]})"}) {
        ExpectError("Failed to parse JSON or JSON is empty!");
        EXPECT_FALSE(Make(table).ItemStats) << table;
    }
}

TEST_F(ItemTest, TheIdSumsTheLowBytesOfTheName) {
    // 97 + 98 + 99 = 294. The second name has a character outside ASCII, U+0416, of which only the
    // low byte 0x16 counts; its UTF-8 bytes would give another sum.
    EXPECT_EQ(Make(THREE_LEVELS, "abc").GetHashCode(), 294);
    EXPECT_EQ(Make(THREE_LEVELS, "aЖ").GetHashCode(), 97 + 0x16);
}

TEST_F(ItemTest, AClipGivesUpOnlyWhatItHolds) {
    auto& gun = Make(THREE_LEVELS);
    auto& ball = items::Bullet("PistolBall");
    gun.EquipAmmoInClip(ball, 5);
    // Rounds of another type are refused, and so is a request for 6 out of 5, which is not cut
    // down to 5. Only the last call takes effect, leaving 3. Taking rounds out does not save, so
    // the store still says 5.
    gun.UnequipAmmoInClip(items::Bullet("PistolSteel"), 1);
    gun.UnequipAmmoInClip(ball, 6);
    gun.UnequipAmmoInClip(ball, 2);
    EXPECT_EQ(gun.EquipedBulletCount, 3);
    EXPECT_EQ(Store::GetInt("RodBulletCount"), 5);
    EXPECT_EQ(Store::GetString("RodBulletName"), "PistolBall");

    // Loading none still changes the type, and saves the clip.
    gun.EquipAmmoInClip(items::Bullet("PistolSteel"), 0);
    // A negative count is ignored altogether, so the type stays as the line before set it.
    gun.EquipAmmoInClip(ball, -1);
    EXPECT_EQ(gun.EquipedBullet->Stats->Name, "PistolSteel");
    EXPECT_EQ(Store::GetInt("RodBulletCount"), 3);
    EXPECT_EQ(Store::GetString("RodBulletName"), "PistolSteel");
}

TEST_F(ItemTest, AmmunitionFiguresGoOnACopyOfTheRecord) {
    auto& gun = Make(THREE_LEVELS);
    auto& round = gun.GetObject().Add<BulletStats>();
    round.damage = 4;
    gun.ApplyBulletStatsToWeapon(round);
    // Applied twice, the round still adds its 4 once, 10 + 4 = 14, because each call starts from
    // the level's record. Capture is not summed: the record's 2 gives way to 0.
    gun.ApplyBulletStatsToWeapon(round);
    EXPECT_EQ(gun.ItemStats->damage, 14);
    EXPECT_EQ(gun.ItemStats->capture, 0);
    EXPECT_EQ(gun.GetLevelStats(1)->damage, 10);
}

TEST_F(ItemTest, EveryWeaponHasItsOwnIdAndAFullTable) {
    std::set<int> ids;
    for (const auto& listing : items::Weapons()) {
        auto& weapon = items::AddWeapon(Scenes::Create(listing.Name), listing.Name);
        weapon.Initialize();
        // Insert reports false for an ID already in the set, so a clash is blamed on the later
        // weapon.
        EXPECT_TRUE(ids.insert(weapon.ID).second) << listing.Name;
        EXPECT_GE(weapon.GetMaxLevel(), 5) << listing.Name;
        EXPECT_EQ(weapon.IsRanged(), !weapon.BulletTypes.empty()) << listing.Name;
        EXPECT_GT(weapon.GetLevelStats(5)->DPS, weapon.GetLevelStats(1)->DPS) << listing.Name;
        // A clip holds what its card shows, so that a level that raises one raises what a reload puts in.
        for (int level = 1; level <= weapon.GetMaxLevel(); ++level)
            EXPECT_EQ(weapon.GetLevelStats(level)->ammo, std::round(weapon.GetLevelStats(level)->ammo))
                << listing.Name << " at level " << level;
    }
}

TEST_F(ItemTest, AGunsTableCountsItsFirstRoundAsThePanelsCountEveryRound) {
    for (const auto& listing : items::Weapons()) {
        auto& gun = items::AddWeapon(Scenes::Create(listing.Name), listing.Name);
        gun.Initialize();
        // Melee weapons have no bullet types, so there is no front() to take from them.
        if (!gun.IsRanged()) continue;
        for (int level = 1; level <= gun.GetMaxLevel(); ++level) {
            const BaseItem::Level& figures = *gun.GetLevelStats(level);
            EXPECT_EQ(DamagePerSecond(ShotOf(gun, figures, *gun.BulletTypes.front())), figures.DPS)
                << listing.Name << " at level " << level;
        }
    }
}

TEST_F(ItemTest, TheDataGiveWholeNumbersForWhatCountsThings) {
    const auto table = [](const char* stats) { return items::LevelTable(Data::Parse(stats, "weapons.json")); };
    // With five levels, level 2 lies a quarter of the way along: ammo 5.5 becomes the whole number
    // 6, while pushing 0.125 is kept to two decimals as 0.13. A fraction written out in the data
    // for a count is an error and is not rounded.
    auto& gun = Make(table(R"({"stats": {"ammo": [5, 7], "pushing": [0.1, 0.2]}})"));
    EXPECT_EQ(gun.GetLevelStats(2)->ammo, 6);
    EXPECT_FLOAT_EQ(gun.GetLevelStats(2)->pushing, 0.13f);
    EXPECT_THROW(table(R"({"stats": {"ammo": [5, 5, 5.5, 6, 6]}})"), DataError);
    EXPECT_THROW(table(R"({"stats": {"capture": 1.5}})"), DataError);
}

} // namespace

} // namespace game
