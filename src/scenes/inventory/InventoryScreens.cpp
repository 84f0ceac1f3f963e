/*
 * Builds shop, quick bar and inventory window in this order, because each step needs what the
 * earlier ones returned or put into `built`.
 */
#include "scenes/inventory/InventoryScreens.h"

#include "inventory/window/InventoryView.h"
#include "scenes/inventory/Builders.h"

namespace game {

InventoryScreens BuildInventoryScreens(Object& hero) {
    const Data data = Data::Load("data/shop.json");
    // A new key in the file has to be added to this list.
    data.AllowOnly({"restockMinutes", "adShortensUpgradePercent", "secondsBetweenThrows", "recipes"});

    InventoryScreens built;
    const auto placeholders = screens::BuildShop(built, data);
    const auto corner = screens::BuildQuickBar(built, placeholders, data);
    screens::BuildInventoryWindow(built, placeholders, corner);
    built.Inventory->PlayerTransform = hero;
    return built;
}

} // namespace game
