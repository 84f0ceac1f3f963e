#pragma once

#include "player/items/BaseItem.h"

/// What the bot makes of the figures in the shop's panels.
namespace playtest::climb {

using namespace game;

/// It keeps one thing in use for each.
enum class Role { Melee, Gun, Armor };

Role RoleOf(const BaseItem& item);
/// The ammunition types that have been unlocked for a gun; 0 for anything else.
int UnlockedTypes(const BaseItem& item);
/// For a weapon, the damage that it deals a second to a crowd, reloads included; for an armor, how many times longer
/// its wearer lasts. `ammunition` counts a gun's types from 0.
float Worth(const BaseItem& item, int level, int ammunition);
/// At its present level, with its best ammunition.
float Worth(const BaseItem& item);

} // namespace playtest::climb
