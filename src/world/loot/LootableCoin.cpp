/*
 * Adds the count to the coins at once, then waits a frame before destroying the pick-up.
 */
#include "world/loot/LootableCoin.h"

#include "inventory/InventoryPresenter.h"
#include "inventory/shop/ShopPresenter.h"

namespace game {

Task<> LootableCoin::CollectAsync(Ref<ShopPresenter> presenter, int count, CancelSource) {
    presenter->Inventory().AddCoins(count);
    co_await NextFrame(DestroyToken());
    Destroy(GetObject());
}

} // namespace game
