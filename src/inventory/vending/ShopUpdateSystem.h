#pragma once

#include "core/Game.h"

namespace game {

class TimerManager;
class VendingItem;

/// Restocks the vending rows on a timer that also runs while the game is closed. It belongs on an object that stays
/// active, and not on the shop's panel.
class ShopUpdateSystem final : public Component {
public:
    static constexpr const char* SHOP_TIMER_KEY = "ShopUpdateTimer";

    /// Less than 1 counts as 1.
    float shopUpdateIntervalMinutes = 30;
    /// When left empty, the active rows below this object.
    std::vector<Ref<VendingItem>> vendingItems;
    Ref<Text> timerText;

    /// Restocks now, and starts a full countdown.
    void ForceUpdateShop();
    void InitializeShopTimer();
    void OnShopUpdateTimerComplete();
    void UpdateAllItems();
    void RestartShopTimer();
    std::string GetFormattedRemainingTime() const;
    Task<> DelayedInitialize(float delay);

private:
    void Inject(Container& container) override;
    void Awake() override;
    void Start() override;
    void Update() override;
    Task<> RestartAfterRestock();
    Task<> InitializeNextFrame();

    Ref<TimerManager> _timerManager;
    bool _isUpdatingShop = false;
};

} // namespace game
