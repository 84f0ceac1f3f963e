/*
 * Passes the zone's enter and exit triggers on to the shop's presenter, which must be resolved
 * before the first enable. Unsubscribing on disable keeps handlers from piling up.
 */
#include "inventory/shop/ShopCollisionZone.h"

#include "engine/physics/Collider.h"
#include "inventory/shop/ShopPresenter.h"

namespace game {

void ShopCollisionZone::Inject(Container& container) {
    _presenter = container.Resolve<ShopPresenter>();
}

void ShopCollisionZone::OnEnable() {
    onTriggerEnter2D.Subscribe(*_presenter, &ShopPresenter::EnableShopButton);
    onTriggerExit2D.Subscribe(*_presenter, &ShopPresenter::DisableShopButton);
}

void ShopCollisionZone::OnDisable() {
    onTriggerEnter2D.Unsubscribe(*_presenter);
    onTriggerExit2D.Unsubscribe(*_presenter);
}

} // namespace game
