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

    void InitMediation();
    Task<> InitAnalytics();
    void OnSdkInitializedEvent();
    void SubscribeOnRewardEvents(AdType type, AdNotices& notices);

    void OnFailedToLoad(AdType type, const std::string& unit, const AdError& error);
    void OnFailedToShow(AdType type, const std::string& unit, const AdError& error);
    void OnHidden(AdType type, const std::string& unit);
    void OnAdRevenuePaidEvent(const std::string& adUnitId, const AdInfo& impressionData);

    bool& IsAvailable(AdType type) { return type == AdType::Reward ? _isRewardedAvailable : _isInterstitialAvailable; }
    void Load(AdType type, const std::string& unit);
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
