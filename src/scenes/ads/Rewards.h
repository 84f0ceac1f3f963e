#pragma once

#include "ads/Placement.h"
#include "ads/RewardButton.h"
#include "engine/base/Data.h"
#include "scenes/ui/Kit.h"

namespace game {

class ShopUpdateSystem;

/// A green text button with the video icon. `placement` is one of `Placement`.
RewardButton& BuildRewardButton(Object& parent, std::string name, std::string caption, std::string placement,
                                const ui::Layout& layout = {});
/// The shop's reward button, named "RefreshShop", with the `ShopUpdate` that hides it put on `parent`.
RewardButton& BuildShopRefresh(Object& parent, ShopUpdateSystem& shop, const ui::Layout& layout = {});

// These make the hanging sign of an offer, from the shop room's "coinStand" or "restSpot". The furniture below it
// ("look") is the room's business: `place` is its object, which stands on the floor at "x".
void AddCoinOffer(Object& place, const Data& coinStand);
void AddRestOffer(Object& place, const Data& restSpot);

} // namespace game
