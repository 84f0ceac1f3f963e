/*
 * Fills the two figure columns of the panel: what an item has now, and what a next level or
 * another round would make of it. A level preview enters through `Initialize`, which builds the
 * title and hands a weapon or an armor to its own method. Weapons run through a table of label and
 * figure pairs that the present, bullet and next-level passes share, while damage, DPS and ammo
 * are written apart from it. Armors reword the captions of a gun's rows, so `ToggleStats` has to
 * word them again for the next weapon.
 */
#include "inventory/InventoryPresenter.h"
#include "inventory/Labels.h"
#include "inventory/upgrades/AmmoUpgradePanel.h"
#include "player/items/ArmorItem.h"
#include "player/items/WeaponItem.h"
#include "player/weapons/BulletModel.h"
#include "player/weapons/Firepower.h"

namespace game {
namespace {

using Level = BaseItem::Level;
using Label = Ref<Text> AmmoUpgradePanel::*;

/// A figure that guns, melee weapons and ammunition all have, and the labels that show it.
struct WeaponRow {
    // Pointers to members rather than labels, so one static table serves both panels; `this->*`
    // picks the label of the panel at work.
    Label Present;
    Label Compared;
    float Level::*Figure;
    // What a round adds to the weapon's own figure, not a replacement for it: 20 with an `Added`
    // of -3 is compared with 17.
    float BulletStats::*Added;
};

using Panel = AmmoUpgradePanel;
// A row added here is written by all three weapon passes at once. Only float members fit. Damage
// and DPS stay out because with a round they come from the firepower functions instead of a sum.
const WeaponRow WEAPON_ROWS[] = {
    {&Panel::Durability, &Panel::uDurability, &Level::durability, &BulletStats::durability},
    {&Panel::CritDMG, &Panel::uCritDMG, &Level::crit_dmg, &BulletStats::crit_dmg},
    {&Panel::CritChance, &Panel::uCritChance, &Level::chance_crit, &BulletStats::chance_crit},
    {&Panel::KillChance, &Panel::uKillChance, &Level::kill_chance, &BulletStats::kill_chance},
    {&Panel::Tiredness, &Panel::uTiredness, &Level::tiredness, &BulletStats::tiredness},
    {&Panel::Pushing, &Panel::uPushing, &Level::pushing, &BulletStats::pushung},
    {&Panel::Penetration, &Panel::uPenetration, &Level::penetration, &BulletStats::penetration},
    {&Panel::ShotSpeed, &Panel::uShotSpeed, &Level::shoot_speed, &BulletStats::shoot_speed},
    {&Panel::Accuracy, &Panel::uAccuracy, &Level::accuracy, &BulletStats::accuracy},
    {&Panel::ReloadTime, &Panel::uReloadTime, &Level::reload_speed, &BulletStats::reload_speed},
};

/// Writes what the next level costs, and gives its record: the present one when there is no next.
const Level& OfferNextLevel(const BaseItem& item, const Ref<Text>& cost) {
    // For an item at level 3 this asks for the record of level 4; an empty result means that the
    // item is at its top level.
    const auto next = item.GetLevelStats(item.ItemLevel() + 1);
    UpdateStatText(cost, next ? fmt::format("{}", InventoryModel::UpgradePriceOf(item)) : "Max. Level");
    // Falling back to the present record spares the callers a test for the top level: they
    // subtract nothing and compare the same way in either case.
    return next ? *next : *item.ItemStats;
}

} // namespace

void AmmoUpgradePanel::Initialize(Ref<BaseItem> item, InventoryPresenter& /*inventory*/) {
    // Without an item the panel keeps whatever it showed before.
    if (!item) return;
    const std::string title = fmt::format("{}\nCurrent level: {}", item->Name, item->ItemLevel());
    if (const auto armor = item.As<ArmorItem>()) UpdateArmorStatsTexts(armor, title, true);

    // Only figures: a look at the next level moves no rounds and no weapon.
    if (const auto weapon = item.As<WeaponItem>()) UpdateWeaponStatTexts(weapon, nullptr, false, title, true);
}

void AmmoUpgradePanel::UpdateWeaponStatTexts(Ref<WeaponItem> item, Ref<BulletModel> bullet, bool upgradeCheck,
                                             const std::string& headerText, bool weaponUpgrade) {
    // `bullet` is dereferenced only with `upgradeCheck`, which is why the level preview may pass
    // null. If both flags are set, the next-level pass comes second and overwrites the comparisons
    // made here.
    upgradeCheck ? CompareWithBullet(*item, *bullet) : ShowPresentValues(*item);
    if (weaponUpgrade) CompareWithNextLevel(*item);
    UpdateStatText(PanelTitle, headerText);
}

// Writes the present column alone, for guns and melee weapons alike. Which rows can be seen is
// left to `ToggleStats`.
void AmmoUpgradePanel::ShowPresentValues(const WeaponItem& weapon) {
    const Level& now = *weapon.ItemStats;
    for (const WeaponRow& row : WEAPON_ROWS) UpdateStatText(this->*row.Present, now.*row.Figure);
    UpdateStatText(Damage, now.damage);
    UpdateStatText(DPS, now.DPS);
    UpdateStatText(Ammo, now.ammo);
    // The same figure as in the `ShotSpeed` row of the table: that row is shown for guns, this one
    // for melee weapons.
    UpdateStatText(HitSpeed, now.shoot_speed);
    UpdateStatText(Capture, now.capture);
    UpdateStatText(Range, now.range);
}

void AmmoUpgradePanel::CompareWithBullet(const WeaponItem& weapon, const BulletModel& bullet) {
    const Level& now = *weapon.ItemStats;
    const BulletStats& round = *bullet.Stats;
    for (const WeaponRow& row : WEAPON_ROWS)
        UpdateStatText(this->*row.Compared, CombineStat(now.*row.Figure, now.*row.Figure + round.*row.Added));
    // Damage and DPS are worked out by the functions that know the round, since they are more than
    // the sum of two members.
    UpdateStatText(uDamage, CombineStat(now.damage, DamageOfABullet(now, bullet)));
    UpdateStatText(uDPS, CombineStat(now.DPS, DamagePerSecond(weapon, &bullet)));
    // A plain number without a comparison, because the type of round does not alter how many the
    // weapon holds here.
    UpdateStatText(uAmmo, now.ammo);
}

// Writes the price or "Max. Level" as well, and chooses the visible rows and their captions, so it
// is all that a weapon's level preview needs beyond the present column.
void AmmoUpgradePanel::CompareWithNextLevel(const WeaponItem& weapon) {
    const Level& now = *weapon.ItemStats;
    const Level& next = OfferNextLevel(weapon, UpgradeCost);
    ToggleStats(weapon.IsRanged(), true);
    for (const WeaponRow& row : WEAPON_ROWS)
        UpdateStatText(this->*row.Compared, CombineStat(now.*row.Figure, next.*row.Figure));
    UpdateStatText(uDPS, CombineStat(now.DPS, next.DPS));
    UpdateStatText(uAmmo, next.ammo);

    const auto& loaded = weapon.EquipedBullet;
    // With a round loaded, the figure is what that round would do at the next level; a weapon
    // without one, such as a blade, shows the level's own damage.
    UpdateStatText(uDamage, CombineStat(now.damage, loaded ? DamageOfABullet(next, *loaded) : next.damage));
    // The rows below are hidden for a gun, so there is nothing more to write.
    if (weapon.IsRanged()) return;
    UpdateStatText(uHitSpeed, now.shoot_speed);
    UpdateStatText(uCapture, CombineStat(now.capture, next.capture));
    UpdateStatText(uRange, CombineStat(now.range, next.range));
}

// An armor borrows the rows of a gun.
void AmmoUpgradePanel::UpdateArmorStatsTexts(Ref<ArmorItem> armor, const std::string& headerText, bool armorUpgrade) {
    // Armors have no other comparison than the next level; without the flag even the title stays
    // untouched.
    if (!armorUpgrade) return;
    const Level& now = *armor->ItemStats;
    const Level& next = OfferNextLevel(*armor, UpgradeCost);
    ToggleStats(true, false);
    // `figure` is `auto` so that a row can point at a member of another type than float; the casts
    // bring both values to the one type that the labels are given.
    const auto row = [&](const Ref<Text>& caption, const char* name, const Ref<Text>& present,
                         const Ref<Text>& compared, auto figure) {
        UpdateStatText(caption, name);
        UpdateStatText(present, float(now.*figure));
        UpdateStatText(compared, CombineStat(float(now.*figure), float(next.*figure)));
    };
    row(DPSText, "Defense", DPS, uDPS, &Level::defense);
    row(DamageText, "Health resist", Damage, uDamage, &Level::health_resist);
    row(AmmoText, "Armor resists", Ammo, uAmmo, &Level::armor_resist);
    row(ShotSpeedText, "Slots weapons", ShotSpeed, uShotSpeed, &Level::slots_weapons);
    row(AccuracyText, "Slots items", Accuracy, uAccuracy, &Level::slots_items);
    row(ReloadTimeText, "MaxWeight", ReloadTime, uReloadTime, &Level::MaxWeight);
    row(CritDMGText, "Items amount", CritDMG, uCritDMG, &Level::items_amount);
    row(CritChanceText, "Throwing", CritChance, uCritChance, &Level::throwing);
    row(TirednessText, "Throwing slots", Tiredness, uTiredness, &Level::throwing_slots);
    UpdateStatText(PanelTitle, headerText);
}

// Called in three ways: (true, true) for a gun, (false, true) for a melee weapon and (true, false)
// for an armor. Rows not named here, such as DPS, Damage and Accuracy, are used by all three and
// are never switched.
void AmmoUpgradePanel::ToggleStats(bool isRanged, bool needChooseText) {
    ShowRows({Ammo, ShotSpeed, ReloadTime}, isRanged);
    // Both conditions are needed: an armor also passes `isRanged`, to get the ammo, shot speed and
    // reload rows, but has no use for these two.
    ShowRows({Penetration, Pushing}, isRanged && needChooseText);
    ShowRows({Capture, HitSpeed, Range}, !isRanged);
    ShowRows({Durability, KillChance}, needChooseText);
    // An armor words its own captions, so they must not be overwritten here.
    if (!needChooseText) return;
    UpdateStatText(DPSText, isRanged ? "DPS<i><size=28>excluding chambered round</size></i>" : "Damage per second");
    UpdateStatText(DamageText, isRanged ? "Bullet Damage" : "Melee Damage");
    UpdateStatText(AmmoText, "Ammo");
    UpdateStatText(ShotSpeedText, "Shoot speed");
    UpdateStatText(AccuracyText, "Accuracy");
    UpdateStatText(CritDMGText, "Crit damage");
    UpdateStatText(ReloadTimeText, "Reload Speed");
    UpdateStatText(CritChanceText, "Crit chance");
    UpdateStatText(TirednessText, "Tirendess");
}

} // namespace game
