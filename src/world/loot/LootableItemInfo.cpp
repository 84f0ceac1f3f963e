/*
 * Labels a table row with its template's object name, or "Empty" without one.
 */
#include "world/loot/LootableItemInfo.h"

#include "world/loot/LootableItemCollisionZone.h"

namespace game {

std::string LootableItemInfo::InspectorListName() const {
    return Item ? Item->GetObject().Name : "Empty";
}

} // namespace game
