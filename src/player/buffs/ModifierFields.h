/*
 * Lists, once for all, how each modifier maps between a consumable, its buff, its backlash and the
 * saved record. Code that copies, saves or loads modifiers loops over the table and applies the
 * member pointers, as in `buff.*field.InBuff = this->*field.InItem`, instead of naming every
 * field.
 */
#pragma once

#include "player/buffs/PMIItem.h"

namespace game {

/// Where one of the modifiers lies in a buff, a backlash and a consumable, and what the saved record calls it.
struct ModifierField {
    // The key in the buff's record; changing it makes existing saves lose that modifier, since a
    // missing one reads as the default.
    const char* Name;
    StatModifier Buff::*InBuff;
    // The key inside the nested backlash record, so it may equal a key of the buff itself, as
    // KillChance does.
    const char* BacklashName;
    StatModifier BacklashSettings::*InBacklash;
    // Read when a consumable is used, to fill the buff it grants.
    StatModifier PMIItem::*InItem;
};

// One row for each modifier of Buff. A modifier added to the structs without a row here would be
// neither copied from the consumable, nor passed to the backlash, nor saved. The names differ
// between columns, so pair them with care: the item's ReloadSpeedModifier fills the buff's
// RealoadSpeed, saved under that spelling, while the backlash uses ReloadSpeed.
inline constexpr ModifierField MODIFIER_FIELDS[] = {
    {"CurrentHealthModifier", &Buff::CurrentHealthModifier, "BacklashCurrentHealthModifier",
     &BacklashSettings::BacklashCurrentHealthModifier, &PMIItem::CurrentHealthModifier},
    {"MaxHealthModifier", &Buff::MaxHealthModifier, "BacklashMaxHealthModifier",
     &BacklashSettings::BacklashMaxHealthModifier, &PMIItem::MaxHealthModifier},
    {"TirednessModifier", &Buff::TirednessModifier, "BacklashTirednessPercentModifier",
     &BacklashSettings::BacklashTirednessPercentModifier, &PMIItem::TirednessModifier},
    {"TirednessSetModifier", &Buff::TirednessSetModifier, "BacklashTirednessSet",
     &BacklashSettings::BacklashTirednessSet, &PMIItem::TirednessSetModifier},
    {"SpeedModifier", &Buff::SpeedModifier, "BacklashSpeed", &BacklashSettings::BacklashSpeed, &PMIItem::SpeedModifier},
    {"ShootSpeed", &Buff::ShootSpeed, "BacklashShootSpeed", &BacklashSettings::BacklashShootSpeed,
     &PMIItem::ShootSpeedModifier},
    {"RealoadSpeed", &Buff::RealoadSpeed, "ReloadSpeed", &BacklashSettings::ReloadSpeed, &PMIItem::ReloadSpeedModifier},
    {"AttackSpeed", &Buff::AttackSpeed, "BacklashAttackSpeed", &BacklashSettings::BacklashAttackSpeed,
     &PMIItem::AttackSpeedModifier},
    {"Accuracy", &Buff::Accuracy, "BacklashAccuracy", &BacklashSettings::BacklashAccuracy, &PMIItem::AccuracyModifier},
    {"RangeCritChance", &Buff::RangeCritChance, "BacklashRangedCritChance", &BacklashSettings::BacklashRangedCritChance,
     &PMIItem::RangedCritChanceModifier},
    {"MeleeCritChance", &Buff::MeleeCritChance, "BacklashMeeleCritChance", &BacklashSettings::BacklashMeeleCritChance,
     &PMIItem::MeleeCritChanceModifier},
    {"RangeCritDamage", &Buff::RangeCritDamage, "BacklashRangeCritDamage", &BacklashSettings::BacklashRangeCritDamage,
     &PMIItem::RangeCritDmgModifier},
    {"MeleeCritDamage", &Buff::MeleeCritDamage, "BacklashMeleeCritDamage", &BacklashSettings::BacklashMeleeCritDamage,
     &PMIItem::MeleeCritDmgModifier},
    {"KillChance", &Buff::KillChance, "KillChance", &BacklashSettings::KillChance, &PMIItem::KillChanceMultiplier},
    {"MeleeDamageMultiplier", &Buff::MeleeDamageMultiplier, "BacklashMeleeDamageMultiplier",
     &BacklashSettings::BacklashMeleeDamageMultiplier, &PMIItem::MeleeDamageMultiplier},
    {"RangeDamageMultiplier", &Buff::RangeDamageMultiplier, "BacklashRangeDamageMultiplier",
     &BacklashSettings::BacklashRangeDamageMultiplier, &PMIItem::RangeDamageMultiplier},
    {"StepMultiplier", &Buff::StepMultiplier, "BacklashStepMultiplier", &BacklashSettings::BacklashStepMultiplier,
     &PMIItem::StepMultiplier},
};

} // namespace game
