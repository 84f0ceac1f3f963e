/*
 * Shows or hides the button as the shared cool-down changes, and answers an earned reward by
 * starting that cool-down and restocking. An advertisement closed without its reward changes
 * neither.
 */
#include "ads/ShopUpdate.h"

#include "ads/GlobalTimer.h"
#include "ads/RewardButton.h"
#include "inventory/vending/ShopUpdateSystem.h"

namespace game {

ShopUpdate::ShopUpdate(RewardButton& rewardButton, ShopUpdateSystem& shopUpdateSystem, int updateTimeInMinutes)
    : _rewardButton(rewardButton), _shopUpdateSystem(shopUpdateSystem), _updateTimeInMinutes(updateTimeInMinutes) {}

void ShopUpdate::OnEnable() {
    _rewardButton->OnShowFullVideo.Subscribe(*this, &ShopUpdate::OnShowFullVideo);
    // The flag may have changed while this was disabled and not listening, so its present value is
    // applied first.
    OnChangeValue(GlobalTimer::Value());
    GlobalTimer::OnChangeValue().Subscribe(*this, &ShopUpdate::OnChangeValue);
}

void ShopUpdate::OnDisable() {
    _rewardButton->OnShowFullVideo.Unsubscribe(*this);
    GlobalTimer::OnChangeValue().Unsubscribe(*this);
}

void ShopUpdate::OnChangeValue(bool canShow) {
    _rewardButton->GetObject().SetActive(canShow);
}

void ShopUpdate::OnShowFullVideo(bool isShowFull) {
    if (!isShowFull) return;
    GlobalTimer::StartTimer(_updateTimeInMinutes);
    _shopUpdateSystem->ForceUpdateShop();
}

} // namespace game
