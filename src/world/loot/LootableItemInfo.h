#pragma once

#include "core/Game.h"

#include <utility>

namespace game {

class LootableItemCollisionZone;

/// A row of a drop table.
struct LootableItemInfo {
    /// A template.
    Ref<LootableItemCollisionZone> Item;
    /// How often the row is rolled in each drop.
    int DropCount = 1;
    bool EnableRandomCount = false;
    int Count = 0;
    /// From the first up to, but not including, the second.
    std::pair<int, int> RandomCount{0, 0};
    /// In percent. A row with none never drops.
    float Chance = 0;
    /// Added to the chance for each floor.
    float ChanceMultiplier = 1;

    /// For listings.
    std::string InspectorListName() const;
};

} // namespace game
