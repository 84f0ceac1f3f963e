/*
 * Sends a request to the shared service and turns the notices that follow into one result.
 * `OnAdCompleted` merely records that the reward was earned, and `OnAdClosed` passes that record
 * on. A refusal can arrive while the request is still being made, so it is noted and reported only
 * after `OnShowVideo`.
 */
#include "ads/RewardTrigger.h"

#include "ads/SDKService.h"

namespace game {

RewardTrigger::RewardTrigger(std::string placement) : _placement(std::move(placement)) {}

void RewardTrigger::OnEnable() {
    const auto service = SDKService::Instance();
    if (!service) return;
    service->OnAdClosed.Subscribe(*this, &RewardTrigger::OnAdClosed);
    service->OnAdCompleted.Subscribe(*this, &RewardTrigger::OnAdCompleted);
    service->OnAdNotShown.Subscribe(*this, &RewardTrigger::OnAdNotShown);
}

void RewardTrigger::OnDisable() {
    // It will not hear how its request ends, and must not wait for that when it is enabled again.
    _isShowReward = false;
    const auto service = SDKService::Instance();
    if (!service) return;
    service->OnAdClosed.Unsubscribe(*this);
    service->OnAdCompleted.Unsubscribe(*this);
    service->OnAdNotShown.Unsubscribe(*this);
}

void RewardTrigger::ShowReward() {
    const bool wasWaiting = std::exchange(_isShowReward, true);
    _wasRefused = false;
    _isAsking = true;
    SDKService::Instance()->ShowRewardedVideo(_placement);
    _isAsking = false;
    OnShowVideo.Raise();
    // A refused second tap must not end the advertisement that the first one asked for.
    if (_wasRefused && !wasWaiting) OnAdClosed(AdType::Reward);
}

// Leaves `canShowReward` alone until the summed frame times exceed the interval. At 0.03 seconds a
// frame the sum is 0.12 after four calls, and the fifth asks the service.
void RewardTrigger::Poll(bool& canShowReward) {
    if (_time <= _updateInterval) {
        _time += Time::Delta();
        return;
    }
    _time = 0;
    const auto service = SDKService::Instance();
    canShowReward = service && service->CanShowReward();
}

void RewardTrigger::OnAdCompleted(AdType adType) {
    if (adType == AdType::Reward) _isShowFull = true;
}

void RewardTrigger::OnAdClosed(AdType adType) {
    if (adType != AdType::Reward) return;
    _isShowReward = false;
    // The record is cleared before the handlers run, so the next advertisement starts unearned.
    OnShowFullVideo.Raise(std::exchange(_isShowFull, false));
}

void RewardTrigger::OnAdNotShown(AdType adType) {
    // A refusal of another trigger's request is ignored here unless this one is waiting too.
    if (adType != AdType::Reward || !_isShowReward) return;
    if (_isAsking)
        _wasRefused = true;
    else
        OnAdClosed(adType);
}

} // namespace game
