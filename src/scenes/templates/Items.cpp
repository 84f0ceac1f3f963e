/*
 * Turns the item data into shop listings, item components and templates found by path. `Family`
 * loads a file, and `Entry` picks one item of it or fails. Weapons and armors are put straight on
 * the object they are given, while ammunition, grenades and consumables are registered as
 * templates and looked up by prefix and name. `RegisterTemplates` therefore has to run before
 * `AddWeapon` meets a weapon with ammunition, because that fetches its rounds' templates.
 */
#include "scenes/templates/Items.h"

#include "engine/scene/Resources.h"
#include "player/buffs/PMIItem.h"
#include "player/items/ArmorItem.h"
#include "player/items/DefaultItem.h"
#include "player/items/WeaponItem.h"
#include "player/weapons/BaseGrenade.h"
#include "player/weapons/BulletModel.h"
#include "scenes/templates/ItemData.h"

namespace game::items {
namespace {

constexpr float BREECH_X = 0.35f;

// Works for every family, as keys that one of them lacks fall back to 0 or false. Title and
// description are given no fallback. `Ranged` asks just whether there is an `ammunition` key.
std::vector<ItemListing> List(std::string_view family, std::string_view folder) {
    std::vector<ItemListing> listings;
    for (const auto& [name, entry] : Family(family).Members()) {
        listings.push_back({.Name = name,
                            .Title = entry["title"].String(),
                            .Description = entry["description"].String(),
                            // A round's own picture is the one that flies.
                            .Picture = PictureOf(family == "ammunition" ? Data() : entry, folder, name),
                            .Price = entry["price"].Int(0),
                            .Crafted = entry["crafted"].Bool(false),
                            .Ranged = bool(entry["ammunition"]),
                            .PackSize = entry["pack"].Int(0),
                            .Stock = entry["stock"].Int(0)});
    }
    return listings;
}

template <class T>
T& AddItem(Object& object, const std::string& name, std::string levelTable) {
    auto& item = object.Add<T>();
    item.Name = name;
    item.ID = item.GetHashCode();
    item.Json = std::move(levelTable);
    return item;
}

template <class T>
T& AddEquipment(Object& object, const std::string& name, const Data& entry, std::string_view folder) {
    auto& item = AddItem<T>(object, name, LevelTable(entry));
    item.Sprite = PictureOf(entry, folder, name);
    item.Price = entry["price"].Int(0);
    // Unlike the price, this has no fallback: a weapon or an armor should state it, even when it
    // is not sold.
    item.RepairPrice = entry["repair"].Int();
    item.IsCraftedItem = entry["crafted"].Bool(false);
    return item;
}

// Turns a missing template into a `DataError` with the path, so callers get a reference and need
// no test of their own.
template <class T>
T& Template(const std::string& path) {
    const auto found = Resources::Load<T>(path);
    if (!found) throw DataError("There is no template " + path);
    return *found;
}

} // namespace

Data Family(std::string_view family) {
    return Data::Load(fmt::format("data/items/{}.json", family));
}

Data Entry(std::string_view family, const std::string& name) {
    const Data entry = Family(family)[name];
    if (!entry) entry.Fail("there is no such item");
    return entry;
}

Sprite PictureOf(const Data& entry, std::string_view folder, const std::string& name) {
    // The entry itself is tested first because `List` passes an empty one for ammunition. That
    // leads to the folder's picture: folder "ammo" and name "Shell" give "ammo/Shell".
    if (entry && entry["picture"]) return Sprite::Load(entry["picture"]);
    return Sprite::Load(fmt::format("{}/{}", folder, name));
}

std::vector<ItemListing> Weapons() {
    return List("weapons", "weapons");
}

std::vector<ItemListing> Armors() {
    return List("armors", "armors");
}

// The folder of the pictures is not named like the data file here.
std::vector<ItemListing> Ammunition() {
    return List("ammunition", "ammo");
}

std::vector<ItemListing> Grenades() {
    return List("grenades", "grenades");
}

std::vector<ItemListing> Consumables() {
    return List("consumables", "consumables");
}

WeaponItem& AddWeapon(Object& object, const std::string& name) {
    const Data entry = Entry("weapons", name);
    entry.AllowOnly({"title", "description", "price", "repair", "crafted", "levels", "stats", "auto", "knockback",
                     "ammunition", "pellets", "roundsPerShot", "loadsOneByOne", "locksSlots", "fixedSpread",
                     "slowWhenTired", "flash", "casing", "shake"});
    auto& weapon = AddEquipment<WeaponItem>(object, name, entry, "weapons");
    weapon.IsAuto = entry["auto"].Bool(false);
    weapon.KnockbackMultiplier = entry["knockback"].Float(1);
    // Read for every weapon, with or without ammunition, so a new one needs its muzzle in
    // `grips.json` under the same name.
    weapon.ActionPointPosition = Data::Load("animation/grips.json")[name]["muzzle"].Vector();
    weapon.AttackSound = Sound::Load("weapons/" + name + "_attack");
    // A melee weapon is done at this point. The fields below keep their defaults, and no reload
    // sound is looked for.
    if (!entry["ammunition"]) return weapon;

    // The order of the file is kept and matters: the first round decides the starting point below,
    // and `LevelTable` reckons the DPS with it. A name without a template throws.
    for (const auto& type : entry["ammunition"].Items()) weapon.BulletTypes.emplace_back(Bullet(type.String()));
    // Rounds start at the hero's chest, hidden by the gun, or they would begin beyond a zombie who stands against him.
    // Shells do start at the muzzle, so that a burst of a smaller radius than that spares him.
    if (!weapon.BulletTypes.front()->ExplosionOnCollision) weapon.ActionPointPosition.x = BREECH_X;
    weapon.ReloadSound = Sound::Load("weapons/" + name + "_reload");
    weapon.AmmoSprayCount = entry["pellets"].Int(1);
    weapon.AmmoSprayRemove = entry["roundsPerShot"].Int(1);
    // The key says the opposite of the field: without it the weapon reloads a full clip.
    weapon.UseFullClipReload = !entry["loadsOneByOne"].Bool(false);
    weapon.LockOuterSlots = entry["locksSlots"].Bool(false);
    // The presence of the key switches the flag off, and its number becomes the angle:
    // "fixedSpread": 12 gives false and 12. Without it the flag is on and the weapon's own angle
    // stays.
    weapon.IsBulletSpreadEnabled = !entry["fixedSpread"];
    weapon.BulletSpreadAngle = entry["fixedSpread"].Float(weapon.BulletSpreadAngle);
    weapon.SlowShootMultiplier = entry["slowWhenTired"].Float(weapon.SlowShootMultiplier);
    return weapon;
}

ArmorItem& AddArmor(Object& object, const std::string& name) {
    const Data entry = Entry("armors", name);
    entry.AllowOnly({"title", "description", "picture", "price", "repair", "crafted", "levels", "stats"});
    return AddEquipment<ArmorItem>(object, name, entry, "armors");
}

// It has no data entry, so its table is written out by hand, with one level and in the shape that
// `LevelTable` returns.
DefaultItem& AddPlaceholder(Object& object) {
    return AddItem<DefaultItem>(object, DefaultItem::NAME, R"({"Levels": [{"level": 1}]})");
}

// The prefixes in these three lookups must match those given to `RegisterFamily`, or nothing is
// found.
BulletModel& Bullet(const std::string& name) {
    return Template<BulletModel>("SavedUpgradableItems/" + name);
}

BaseGrenade& Grenade(const std::string& name) {
    return Template<BaseGrenade>("Grenades/" + name);
}

PMIItem& Consumable(const std::string& name) {
    return Template<PMIItem>("Consumables/" + name);
}

void RegisterFamily(std::string_view family, const std::string& prefix,
                    void (*build)(Object&, const std::string& name)) {
    // The name is copied into the function, which may run long after this loop's entry is gone.
    // Just the names are used here; `build` reads the entry itself when it runs.
    for (const auto& entry : Family(family).Members())
        Resources::Register(prefix + entry.first, [build, name = entry.first](Object& object) { build(object, name); });
}

void RegisterTemplates() {
    RegisterProjectiles();
    RegisterConsumables();
}

} // namespace game::items
