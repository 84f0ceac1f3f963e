/*
 * Turns rows of the drop table into pick-ups in the world. A named and a random drop both end in
 * the overload that takes a row, which instantiates the template, lays it near the container and
 * then gives it the shop and a count.
 */
#include "core/AdminCmds.h"
#include "core/Strings.h"
#include "engine/base/Random.h"
#include "engine/scene/Resources.h"
#include "inventory/shop/ShopPresenter.h"
#include "player/items/BaseItem.h"
#include "world/loot/LootContainer.h"
#include "world/loot/LootableArmor.h"
#include "world/loot/LootableItemCollisionZone.h"

namespace game {

namespace {
constexpr float SCATTER = 0.4f;
}

void LootContainer::DropItem(std::string_view itemName, bool randomDrop) {
    if (randomDrop) {
        DropAtRandom();
        return;
    }
    // Only this check trims. The comparison below takes the name as given, spaces included.
    if (Trimmed(itemName).empty()) return;
    const auto row = std::find_if(_lootableItems.begin(), _lootableItems.end(), [&](const LootableItemInfo& info) {
        const auto pickUp = info.Item ? info.Item->GetObject().Get<LootableItem>() : nullptr;
        return pickUp && pickUp->GetName(false) == itemName;
    });
    if (row != _lootableItems.end()) DropItem(*row);
}

void LootContainer::DropAtRandom() {
    const auto stage = static_cast<float>(AdminCmds::GetCurrentStage());
    for (const LootableItemInfo& row : _lootableItems) {
        if (!row.Item || row.Chance <= 0) continue;
        // Rolls are independent, so a `DropCount` of 3 yields none to three. Chance 10 with
        // multiplier 1.5 at stage 4 gives 10 + 1.5 * 4 = 16 percent.
        for (int roll = 0; roll < row.DropCount; ++roll)
            if (Random::Range(0.0f, 100.0f) <= row.Chance + row.ChanceMultiplier * stage) DropItem(row);
    }
}

void LootContainer::DropItem(const LootableItemInfo& item) {
    if (!item.Item) {
        Log::Error("Ошибка при спавне объекта, обратитесь к разработчику!");
        return;
    }
    const Vec2 here = GetObject().Position();
    auto& zone = Instantiate(*item.Item, {.position = here, .parent = _worldSpawn ? nullptr : &GetObject()});
    zone.LootableItem->DropNear(here, SCATTER);
    // A `RandomCount` of {1, 4} gives 1, 2 or 3.
    zone.Initialize(_shop, item.EnableRandomCount ? Random::Range(item.RandomCount.first, item.RandomCount.second)
                                                  : item.Count);

    if (const auto armor = zone.LootableItem.As<LootableArmor>()) armor->MakeNew(*_shop);
}

} // namespace game
