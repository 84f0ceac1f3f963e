#pragma once

#include "ads/ISDKService.h"
#include "ads/providers/IAnalytics.h"
#include "ads/providers/IMediation.h"

namespace game {

/// Keeps one rewarded and one interstitial advertisement loaded, shows them on request, and reports each paid
/// impression to the analytics. It outlives scenes, and the newest one is the `Instance`.
class SDKService final : public Component, public ISDKService {
public:
    struct Parts {
        Ref<IMediation> mediation;
        Ref<IAnalytics> analytics;
        /// Holds `cheatButton`, and shows only in a debug run.
        Ref<Canvas> canvas;
        /// Opens the provider's debugger.
        Ref<Button> cheatButton;
    };
    explicit SDKService(const Parts& parts);

    /// False when there is none.
    static Ref<ISDKService> Instance();

    bool CanShowReward() const override;
    bool CanShowInterstitial() const override;
    bool SDKIsInitialize() const override { return _mediationIsInitialize && _analyticsIsInitialize; }
    void ShowDebugger() override;
    void ShowRewardedVideo(const std::string& placement) override;
    void ShowInterstitial(const std::string& placement) override;

private:
    void Awake() override;
    void OnEnable() override;
    void Start() override;
    void OnDisable() override;
    void OnDestroy() override;

    void InitMediation();
    Task<> InitAnalytics();
    void OnSdkInitializedEvent();
    void SubscribeOnRewardEvents();
    void UnsubscribeOnRewardEvents();

    void OnRewardedAdLoaded(const std::string& unit, const AdInfo& info);
    void OnRewardedAdFailedToLoad(const std::string& unit, const AdError& error);
    void OnRewardedAdFailedToShow(const std::string& unit, const AdError& error, const AdInfo& info);
    void OnRewardedAdClosed(const std::string& unit, const AdInfo& info);
    void OnRewardedAdReceivedReward(const std::string& unit, const AdReward& reward, const AdInfo& info);
    /// Hears the interstitials too.
    void OnRewardedAdRevenuePaidEvent(const std::string& unit, const AdInfo& info);
    void OnInterstitialAdLoaded(const std::string& unit, const AdInfo& info);
    void OnInterstitialAdFailedToLoad(const std::string& unit, const AdError& error);
    void OnInterstitialAdFailedToShow(const std::string& unit, const AdError& error, const AdInfo& info);
    void OnInterstitialAdClosed(const std::string& unit, const AdInfo& info);

    void OnAdRevenuePaidEvent(const std::string& adUnitId, const AdInfo& impressionData);

    /// Logs the request, and fails it when nothing is ready.
    bool Admit(AdType type, bool ready, const std::string& placement);
    void ReportNotShown(AdType type);
    void WarnIfNotInitialized() const;
    static void Log(std::string_view message);

    Ref<IMediation> _mediation;
    Ref<IAnalytics> _analytics;
    Ref<Canvas> _canvas;
    Ref<Button> _cheatButton;
    bool _isRewardedAvailable = false;
    bool _isInterstitialAvailable = false;
    bool _mediationIsInitialize = false;
    bool _analyticsIsInitialize = false;
};

} // namespace game
