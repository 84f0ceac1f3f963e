/*
 * Polls readiness only between requests, and lets a tap through only when the last poll found an
 * advertisement.
 */
#include "ads/RewardTable.h"

#include "engine/ui/Controls.h"

namespace game {

void RewardTable::Awake() {
    GetObject().Get<TouchArea>()->OnClick.Subscribe(*this, &RewardTable::OnPointerClick);
}

void RewardTable::Update() {
    if (!IsShowReward()) Poll(_canShowReward);
}

void RewardTable::OnPointerClick() {
    if (IsShowReward() || !_canShowReward) return;
    // Another tap counts only after a fresh poll.
    _canShowReward = false;
    ShowReward();
}

} // namespace game
