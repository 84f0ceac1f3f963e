#pragma once

#include "core/Game.h"
#include "engine/graphics/Sprite.h"

namespace game {

class BulletModel;
class RewardButton;
class TimerManager;
class WeaponItem;

/// Offers to shorten a running ammunition upgrade for an advertisement. Its object starts inactive, and the scene gives
/// it a button that deactivates it again.
class ADSPanel final : public Component {
public:
    explicit ADSPanel(Ref<RewardButton> rewardButton) : _rewardButton(rewardButton) {}

    /// Of the time that is left.
    float ReduceTimePercent = 0;
    Ref<Image> ItemIcon;
    Ref<Text> ItemName;
    Ref<Text> TimeRemaining;

    Ref<BulletModel> ActiveBulletModel;
    Ref<WeaponItem> Weapon;

    void Initialize(Sprite itemSprite, std::string itemName, float timeRemainingInSeconds, Ref<BulletModel> bullet,
                    Ref<WeaponItem> weapon);
    void UpdateTimerUI(float timeRemainingInSeconds);

private:
    void Inject(Container& container) override;
    void OnEnable() override;
    void OnDisable() override;
    void ReduceTime(bool rewardEarned);

    Ref<RewardButton> _rewardButton;
    Ref<TimerManager> _timerManager;
};

} // namespace game
