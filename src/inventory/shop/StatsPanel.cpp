/*
 * Writes an item's stats into one shared set of rows and hands running ammunition upgrades over to
 * ADSPanel. UpdateWeaponStatTexts picks the armor, gun or melee layout, then fills the durability,
 * name and level that all three share. Because the layouts reuse the same widgets, each must undo
 * what another left: rows are toggled before they are filled, and weapon captions are rewritten
 * after an armor has replaced them.
 */
#include "inventory/shop/StatsPanel.h"

#include "engine/ui/Controls.h"
#include "engine/ui/Text.h"
#include "inventory/Labels.h"
#include "inventory/shop/ShopModel.h"
#include "inventory/upgrades/ADSPanel.h"
#include "inventory/upgrades/AmmoUpgradePanel.h"
#include "player/items/ArmorItem.h"
#include "player/items/WeaponItem.h"
#include "player/weapons/BulletModel.h"
#include "player/weapons/Firepower.h"

namespace game {

void StatsPanel::Awake() {
    ADSButton->OnClick.Rebind(*this, &StatsPanel::OpenADSPanel);
}

void StatsPanel::OpenADSPanel() {
    ADSPanel->GetObject().SetActive(true);
}

void StatsPanel::InitializeAdsPanel(Sprite sprite, std::string itemName, float remainingTime, Ref<BulletModel> bullet,
                                    Ref<WeaponItem> weapon) {
    ADSPanel->Initialize(sprite, std::move(itemName), remainingTime, bullet, weapon);
}

// Fills ADSPanel but does not open it; that is left to the button shown here. The remaining time
// is written once and does not count down by itself: 5400 seconds stay "01:30:00" until the next
// call.
void StatsPanel::ShowRunningUpgrade(Ref<WeaponItem> weapon, Ref<BulletModel> bullet, float remainingTime) {
    InitializeAdsPanel(bullet->Stats->Icon, weapon->Name + " " + bullet->Stats->Name, remainingTime, bullet, weapon);
    ADSButton->GetObject().SetActive(true);
    AdsTimeRemaining->SetText("Remaining\n" + game::AmmoUpgradePanel::FormatTime(remainingTime));
}

void StatsPanel::ShowNoRunningUpgrade() {
    ADSButton->GetObject().SetActive(false);
    AdsTimeRemaining->SetText("Remaining\n00:00:00");
}

// Switches the rows that differ between guns and melee weapons. The last three are the same for
// both, but ShowArmorStats hides them, so they have to be switched on again here. Either way 13 of
// the 16 rows end up visible, provided the other seven were never hidden.
void StatsPanel::ToggleStats(bool isRanged) {
    ShowRows({Ammo, ShotSpeed, Penetration}, isRanged);
    ShowRows({Capture, HitSpeed, Range}, !isRanged);
    ShowRows({Durability, Pushing, Tiredness}, true);
}

// The bullet matters for a ranged weapon only; armor and melee weapons ignore it.
void StatsPanel::UpdateWeaponStatTexts(Ref<BaseItem> item, bool isRanged, Ref<BulletModel> bullet) {
    if (item.As<ArmorItem>()) {
        ShowArmorStats(*item);
    } else if (const auto weapon = item.As<WeaponItem>()) {
        ToggleStats(isRanged);
        isRanged ? ShowGunStats(*weapon, bullet) : ShowMeleeStats(*item);
        // The nine captions may still carry an armor's wording from the item shown before.
        ShowWeaponCaptions();
    }
    // The check keeps a full durability of 0 out of the division; text and bar then keep their
    // former values. With 35 left of 40 the text reads 87.5% and the bar is set to 0.875.
    if (const float full = ShopModel::FullDurabilityOf(*item); full > 0) {
        DurabilityText->SetText(fmt::format("Durability: {:.1f}%", item->CurrentDurability / full * 100));
        DurabilityBar->SetValue(item->CurrentDurability / full);
    }
    GunName->SetText(item->Name);
    GunLevel->SetText(fmt::format("Level {}", item->ItemLevel()));
}

// An armor borrows the rows of a gun.
void StatsPanel::ShowArmorStats(const BaseItem& armor) {
    // Starts from the gun layout with its 13 rows, then hides the four of them that an armor has
    // no value for. The nine left are the ones filled below. Range is already hidden by the first
    // call.
    ToggleStats(true);
    ShowRows({Penetration, Range, Durability, Pushing, Tiredness}, false);
    const auto row = [](const Ref<Text>& caption, const char* name, const Ref<Text>& label, auto value) {
        UpdateStatText(caption, name);
        UpdateStatText(label, float(value));
    };
    const BaseItem::Level& level = *armor.ItemStats;
    row(DPSText, "Defense", DPS, level.defense);
    row(DamageText, "Health resist", Damage, level.health_resist);
    row(AmmoText, "Armor resists", Ammo, level.armor_resist);
    row(ShotSpeedText, "Slots weapons", ShotSpeed, level.slots_weapons);
    row(AccuracyText, "Slots items", Accuracy, level.slots_items);
    row(CritDMGText, "Items amount", CritDMG, level.items_amount);
    row(ReloadTimeText, "MaxWeight", ReloadTime, level.MaxWeight);
    row(CritChanceText, "Throwing", CritChance, level.throwing);
    row(KillChanceText, "Throwing slots", KillChance, level.throwing_slots);
}

// Each value is paired with what the bullet makes of it. For most stats the bullet's figure is
// added: an accuracy of 60 and a bullet's -5 give CombineStat 60 and 55. Without a bullet both
// numbers are the same.
void StatsPanel::ShowGunStats(const WeaponItem& gun, Ref<BulletModel> bullet) {
    const BulletStats* round = bullet ? bullet->Stats.Get() : nullptr;
    const auto row = [&](const Ref<Text>& label, float own, auto added) {
        UpdateStatText(label, CombineStat(own, round ? own + round->*added : own));
    };
    const BaseItem::Level& level = *gun.ItemStats;
    // Damage is not a plain sum, so it goes through DamageOfABullet instead of the row helper.
    UpdateStatText(Damage, CombineStat(level.damage, bullet ? DamageOfABullet(level, *bullet) : level.damage));
    row(Durability, level.durability, &BulletStats::durability);
    row(CritDMG, level.crit_dmg, &BulletStats::crit_dmg);
    row(CritChance, level.chance_crit, &BulletStats::chance_crit);
    row(KillChance, level.kill_chance, &BulletStats::kill_chance);
    row(Tiredness, level.tiredness, &BulletStats::tiredness);
    row(Pushing, level.pushing, &BulletStats::pushung);
    row(Accuracy, level.accuracy, &BulletStats::accuracy);
    row(ReloadTime, level.reload_speed, &BulletStats::reload_speed);
    row(ShotSpeed, level.shoot_speed, &BulletStats::shoot_speed);
    row(Penetration, level.penetration, &BulletStats::penetration);
    // The DPS is worked out even without a bullet, from a null pointer, so here the second number
    // need not equal the first.
    UpdateStatText(DPS, CombineStat(level.DPS, DamagePerSecond(gun, bullet.Get())));
    UpdateStatText(Ammo, level.ammo);
}

void StatsPanel::ShowMeleeStats(const BaseItem& weapon) {
    const BaseItem::Level& level = *weapon.ItemStats;
    UpdateStatText(DPS, level.DPS);
    UpdateStatText(Damage, level.damage);
    UpdateStatText(Durability, level.durability);
    UpdateStatText(CritDMG, level.crit_dmg);
    UpdateStatText(CritChance, level.chance_crit);
    UpdateStatText(KillChance, level.kill_chance);
    UpdateStatText(Tiredness, level.tiredness);
    UpdateStatText(Pushing, level.pushing);
    UpdateStatText(Accuracy, level.accuracy);
    UpdateStatText(ReloadTime, level.reload_speed);
    // The same level field that feeds ShotSpeed for a gun goes to HitSpeed here, since ToggleStats
    // hides the ShotSpeed row for melee weapons. Ammo and Penetration are hidden as well and are
    // not written.
    UpdateStatText(HitSpeed, level.shoot_speed);
    UpdateStatText(Capture, level.capture);
    UpdateStatText(Range, level.range);
}

// Restores the nine captions that ShowArmorStats overwrites. A caption newly borrowed there needs
// a line here too, or the armor's wording stays on the next weapon.
void StatsPanel::ShowWeaponCaptions() {
    UpdateStatText(DPSText, "Damage Per Second");
    UpdateStatText(DamageText, "Weapon damage");
    UpdateStatText(AmmoText, "Ammo");
    UpdateStatText(ShotSpeedText, "Shot speed");
    UpdateStatText(AccuracyText, "Accuracy");
    UpdateStatText(CritDMGText, "Crit damage");
    UpdateStatText(ReloadTimeText, "Reload speed");
    UpdateStatText(CritChanceText, "Crit chance");
    UpdateStatText(KillChanceText, "Kill chance");
}

} // namespace game
