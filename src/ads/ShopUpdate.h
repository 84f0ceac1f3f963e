#pragma once

#include "core/Game.h"

namespace game {

class RewardButton;
class ShopUpdateSystem;

/// Restocks the shop for an advertisement, and then hides the button for a while. It must not be on or below the
/// button's object, or it could not bring the button back.
class ShopUpdate final : public Component {
public:
    ShopUpdate(RewardButton& rewardButton, ShopUpdateSystem& shopUpdateSystem, int updateTimeInMinutes = 30);

private:
    void OnEnable() override;
    void OnDisable() override;
    void OnChangeValue(bool canShow);
    void OnShowFullVideo(bool isShowFull);

    Ref<RewardButton> _rewardButton;
    Ref<ShopUpdateSystem> _shopUpdateSystem;
    int _updateTimeInMinutes;
};

} // namespace game
