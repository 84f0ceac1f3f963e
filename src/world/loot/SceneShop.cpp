/*
 * Looks for the shop presenter in the active scene's container, asking first whether it holds one.
 */
#include "world/loot/SceneShop.h"

#include "engine/scene/Scenes.h"
#include "inventory/shop/ShopPresenter.h"

namespace game {

Ref<ShopPresenter> SceneShop() {
    Container& container = Scenes::ActiveContainer();
    return container.Has<ShopPresenter>() ? &container.Resolve<ShopPresenter>() : nullptr;
}

} // namespace game
