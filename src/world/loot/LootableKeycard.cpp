/*
 * Gives the keycard to the inventory and destroys the pick-up, unless a key is already held; then
 * it stays lying.
 */
#include "world/loot/LootableKeycard.h"

#include "inventory/InventoryPresenter.h"
#include "inventory/shop/ShopPresenter.h"

namespace game {

Task<> LootableKeycard::CollectAsync(Ref<ShopPresenter> presenter, int, CancelSource) {
    if (presenter->Inventory().ContainsKey()) co_return;
    presenter->Inventory().AddKey(*this);
    Destroy(GetObject());
    co_await NextFrame();
}

} // namespace game
