#pragma once

#include "engine/base/Data.h"
#include "world/loot/LootableItemInfo.h"

namespace game {

/// Registers "LootableItems/" + "Coins", "Piece", "Keycard", and the items below "Weapons/", "Armors/", "Ammo/",
/// "Grenades/" and "PMI/".
void RegisterPickups();

/// The table of `data/drops.json` that this field names.
std::vector<LootableItemInfo> ReadDropTable(const Data& name);

// For the entries of a room's plan.
void PlacePickup(Object& parent, const Data& plan);
void PlaceContainer(Object& parent, const Data& plan);

} // namespace game
