/*
 * Shows a running ammunition upgrade and cuts its remaining time once a rewarded video has been
 * watched. Initialize stores the weapon and bullet, from which ReduceTime later builds the timer's
 * key, so it has to come before a reward can count.
 */
#include "inventory/upgrades/ADSPanel.h"

#include "ads/RewardButton.h"
#include "core/TimerManager.h"
#include "engine/scene/Container.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "inventory/upgrades/AmmoUpgradePanel.h"

namespace game {

void ADSPanel::Inject(Container& container) {
    _timerManager = container.Resolve<TimerManager>();
}

// Listens only while enabled, so a video finished elsewhere shortens nothing here.
void ADSPanel::OnEnable() {
    _rewardButton->OnShowFullVideo.Subscribe(*this, &ADSPanel::ReduceTime);
}

void ADSPanel::OnDisable() {
    if (_rewardButton) _rewardButton->OnShowFullVideo.Unsubscribe(*this);
}

void ADSPanel::Initialize(Sprite itemSprite, std::string itemName, float timeRemainingInSeconds,
                          Ref<BulletModel> bullet, Ref<WeaponItem> weapon) {
    ItemIcon->Sprite = itemSprite;
    ItemName->SetText(std::move(itemName));
    ActiveBulletModel = bullet;
    Weapon = weapon;
    UpdateTimerUI(timeRemainingInSeconds);
}

void ADSPanel::UpdateTimerUI(float timeRemainingInSeconds) {
    TimeRemaining->SetText("Remaining time: " + AmmoUpgradePanel::FormatTime(timeRemainingInSeconds));
}

void ADSPanel::ReduceTime(bool rewardEarned) {
    if (!rewardEarned || !ActiveBulletModel) return;
    const std::string key = AmmoUpgradePanel::TimerKey(*Weapon, *ActiveBulletModel);
    // The cut applies to what is left, not to the full duration: at 25 percent, 3600 seconds
    // become 2700, and a second video makes them 2025.
    _timerManager->SetTimerRemainingTime(key, _timerManager->GetRemainingTime(key) * (1 - ReduceTimePercent / 100));
}

} // namespace game
