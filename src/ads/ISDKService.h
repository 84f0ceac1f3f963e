#pragma once

#include "ads/AdType.h"
#include "core/Game.h"

#include <string>

namespace game {

/// The game's one way to advertisements. The outcome of a request arrives through the events.
class ISDKService {
public:
    virtual bool CanShowReward() const = 0;
    virtual bool CanShowInterstitial() const = 0;
    virtual bool SDKIsInitialize() const = 0;

    /// The reward was earned; the advertisement has yet to close.
    Event<AdType> OnAdCompleted;
    Event<AdType> OnAdClosed;
    /// Any failure, also that of a load in the background.
    Event<AdType> OnAdFailed;
    /// Follows the `OnAdFailed` of a request to show, which no `OnAdClosed` will answer. It may come inside the
    /// request.
    Event<AdType> OnAdNotShown;

    virtual void ShowDebugger() = 0;
    virtual void ShowRewardedVideo(const std::string& placement) = 0;
    virtual void ShowInterstitial(const std::string& placement) = 0;

protected:
    ~ISDKService() = default;
};

} // namespace game
