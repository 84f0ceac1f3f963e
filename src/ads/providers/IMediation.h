#pragma once

#include "core/Game.h"

#include <string>
#include <vector>

namespace game {

struct AdInfo {
    std::string NetworkName;
    std::string AdUnitIdentifier;
    std::string AdFormat;
    /// In US dollars.
    double Revenue = 0;
};

struct AdError {
    std::string Message;
};

struct AdReward {
    std::string Label;
    int Amount = 0;
};

/// What a provider reports about one kind of advertisement. The first argument is the ad unit.
struct AdNotices {
    Event<const std::string&, const AdInfo&> OnLoaded;
    Event<const std::string&, const AdError&> OnLoadFailed;
    Event<const std::string&, const AdError&, const AdInfo&> OnDisplayFailed;
    Event<const std::string&, const AdInfo&> OnHidden;
    /// Only for rewarded advertisements, and before `OnHidden`.
    Event<const std::string&, const AdReward&, const AdInfo&> OnRewardReceived;
    Event<const std::string&, const AdInfo&> OnRevenuePaid;

    void Unsubscribe(const Tracked& subscriber) {
        for (EventBase* notice : std::initializer_list<EventBase*>{&OnLoaded, &OnLoadFailed, &OnDisplayFailed,
                                                                   &OnHidden, &OnRewardReceived, &OnRevenuePaid})
            notice->Unsubscribe(subscriber);
    }
};

/// A provider of advertisements. It raises its notices on the main thread, and never from inside `Initialize` or a
/// request to load.
class IMediation {
public:
    /// Raised once.
    Event<> OnInitialized;
    AdNotices Rewarded;
    AdNotices Interstitial;

    /// For the analytics.
    virtual std::string PlatformName() const = 0;
    virtual void SetInspectionOverlayEnabled(bool enabled) = 0;
    virtual void SetSdkKey(const std::string& key) = 0;
    virtual void Initialize(const std::vector<std::string>& units) = 0;
    virtual void ShowDebugger() = 0;

    virtual void LoadRewardedAd(const std::string& unit) = 0;
    /// True only when showing would succeed.
    virtual bool IsRewardedAdReady(const std::string& unit) const = 0;
    virtual void ShowRewardedAd(const std::string& unit) = 0;

    virtual void LoadInterstitial(const std::string& unit) = 0;
    virtual bool IsInterstitialReady(const std::string& unit) const = 0;
    virtual void ShowInterstitial(const std::string& unit) = 0;

protected:
    ~IMediation() = default;
};

} // namespace game
