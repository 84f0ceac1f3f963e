/*
 * Stands between the game and the mediation provider: requests pass through `Admit`, and the
 * provider's notices come back as the events of `ISDKService`. `Start` sets off mediation and
 * analytics independently, so either may be ready first. Once mediation is ready, both kinds are
 * loaded and their notices subscribed. Each kind has a flag that a finished load sets and that a
 * close or a failed load clears. A close, a failed load and a failed display each request the next
 * load, which keeps the cycle going.
 */
#include "ads/SDKService.h"

#include "BuildInfo.h"
#include "engine/Application.h"
#include "engine/base/AppState.h"
#include "engine/ui/Controls.h"

namespace game {

namespace {

constexpr const char* SDK_KEY = build::AD_SDK_KEY;
constexpr const char* REWARD_KEY = build::AD_REWARDED_UNIT;
constexpr const char* INTERSTITIAL_KEY = build::AD_INTERSTITIAL_UNIT;
constexpr const char* BANNER_KEY = build::AD_BANNER_UNIT;

} // namespace

SDKService::SDKService(const Parts& parts)
    : _mediation(parts.mediation),
      _analytics(parts.analytics),
      _canvas(parts.canvas),
      _cheatButton(parts.cheatButton) {}

Ref<ISDKService> SDKService::Instance() {
    return AppState<Ref<ISDKService>>();
}

bool SDKService::CanShowReward() const {
    // The flag is tested first, so the provider is not asked before a load has been reported.
    return _isRewardedAvailable && _mediation->IsRewardedAdReady(REWARD_KEY);
}

bool SDKService::CanShowInterstitial() const {
    return _isInterstitialAvailable && _mediation->IsInterstitialReady(INTERSTITIAL_KEY);
}

void SDKService::ShowDebugger() {
    WarnIfNotInitialized();
    _mediation->ShowDebugger();
}

void SDKService::ShowRewardedVideo(const std::string& placement) {
    // Readiness is sampled before `Admit` runs. When it is false, `Admit` has already raised the
    // failure events by the time this returns.
    if (Admit(AdType::Reward, CanShowReward(), placement)) _mediation->ShowRewardedAd(REWARD_KEY);
}

void SDKService::ShowInterstitial(const std::string& placement) {
    if (Admit(AdType::Interstitial, CanShowInterstitial(), placement)) _mediation->ShowInterstitial(INTERSTITIAL_KEY);
}

void SDKService::Awake() {
    // Registered before `Start`, so the instance can be found while mediation is still
    // uninitialised. Requests made then are refused, because no load has set a flag yet.
    AppState<Ref<ISDKService>>() = *this;
    _canvas->SetEnabled(Application::IsDebug());
    GetObject().KeepAcrossScenes();
}

void SDKService::OnEnable() {
    _cheatButton->OnClick.Subscribe(*this, &SDKService::ShowDebugger);
}

void SDKService::Start() {
    InitMediation();
    InitAnalytics().Forget();
}

void SDKService::OnDisable() {
    _cheatButton->OnClick.Unsubscribe(*this);
}

void SDKService::OnDestroy() {
    if (_mediation) UnsubscribeOnRewardEvents();
}

void SDKService::InitMediation() {
    _mediation->SetInspectionOverlayEnabled(false);
    _mediation->SetSdkKey(SDK_KEY);
    _mediation->Initialize({REWARD_KEY, INTERSTITIAL_KEY, BANNER_KEY});
    // Subscribing after `Initialize` misses nothing, since `IMediation` promises not to raise
    // notices from inside that call.
    _mediation->OnInitialized.Subscribe(*this, &SDKService::OnSdkInitializedEvent);
}

// When the dependencies are unavailable the flag stays false for good, and paid impressions are
// then only noted in the log.
Task<> SDKService::InitAnalytics() {
    const auto status = co_await _analytics->CheckAndFixDependencies();
    if (status != IAnalytics::DependencyStatus::Available) {
        Log("analytics initialisation failed");
        co_return;
    }
    // Opens the app that events go to, so it must come before the flag that lets `LogEvent` be
    // called.
    const std::string app = _analytics->DefaultApp();
    _analytics->SetLogLevel(IAnalytics::Verbosity::Debug);
    _analyticsIsInitialize = true;
    Log("analytics is initialised: " + app);
}

void SDKService::OnSdkInitializedEvent() {
    _mediationIsInitialize = true;
    _mediation->OnInitialized.Unsubscribe(*this);
    // Loading before subscribing relies on the provider never raising a notice from inside a
    // request to load.
    _mediation->LoadRewardedAd(REWARD_KEY);
    _mediation->LoadInterstitial(INTERSTITIAL_KEY);
    SubscribeOnRewardEvents();
}

void SDKService::SubscribeOnRewardEvents() {
    AdNotices& rewarded = _mediation->Rewarded;
    rewarded.OnLoaded.Subscribe(*this, &SDKService::OnRewardedAdLoaded);
    rewarded.OnLoadFailed.Subscribe(*this, &SDKService::OnRewardedAdFailedToLoad);
    rewarded.OnDisplayFailed.Subscribe(*this, &SDKService::OnRewardedAdFailedToShow);
    rewarded.OnHidden.Subscribe(*this, &SDKService::OnRewardedAdClosed);
    rewarded.OnRewardReceived.Subscribe(*this, &SDKService::OnRewardedAdReceivedReward);
    rewarded.OnRevenuePaid.Subscribe(*this, &SDKService::OnRewardedAdRevenuePaidEvent);

    AdNotices& interstitial = _mediation->Interstitial;
    interstitial.OnLoaded.Subscribe(*this, &SDKService::OnInterstitialAdLoaded);
    interstitial.OnLoadFailed.Subscribe(*this, &SDKService::OnInterstitialAdFailedToLoad);
    interstitial.OnDisplayFailed.Subscribe(*this, &SDKService::OnInterstitialAdFailedToShow);
    interstitial.OnHidden.Subscribe(*this, &SDKService::OnInterstitialAdClosed);
    // Both kinds share one revenue handler, because the unit and format it reports come from the
    // notice itself.
    interstitial.OnRevenuePaid.Subscribe(*this, &SDKService::OnRewardedAdRevenuePaidEvent);
}

void SDKService::UnsubscribeOnRewardEvents() {
    _mediation->Rewarded.Unsubscribe(*this);
    _mediation->Interstitial.Unsubscribe(*this);
}

void SDKService::OnRewardedAdLoaded(const std::string&, const AdInfo&) {
    _isRewardedAvailable = true;
}

// Raises `OnAdFailed` without `OnAdNotShown`: no request to show has failed, so a waiting trigger
// must not take this as its answer.
void SDKService::OnRewardedAdFailedToLoad(const std::string& unit, const AdError& error) {
    _isRewardedAvailable = false;
    OnAdFailed.Raise(AdType::Reward);
    _mediation->LoadRewardedAd(unit);
    Log(error.Message);
}

// The flag is left as it was, so until the new load reports, the provider's own readiness check
// decides.
void SDKService::OnRewardedAdFailedToShow(const std::string& unit, const AdError& error, const AdInfo&) {
    ReportNotShown(AdType::Reward);
    _mediation->LoadRewardedAd(unit);
    Log(error.Message);
}

void SDKService::OnRewardedAdClosed(const std::string& unit, const AdInfo&) {
    // Lowered before the event, so a handler that asks `CanShowReward` at once gets false. The
    // next load is requested after the handlers have run.
    _isRewardedAvailable = false;
    OnAdClosed.Raise(AdType::Reward);
    _mediation->LoadRewardedAd(unit);
}

// The provider reports the reward before it reports the advertisement hidden. `RewardTrigger`
// depends on that order, as it reads its record of the reward on closing.
void SDKService::OnRewardedAdReceivedReward(const std::string&, const AdReward&, const AdInfo&) {
    OnAdCompleted.Raise(AdType::Reward);
}

void SDKService::OnRewardedAdRevenuePaidEvent(const std::string& unit, const AdInfo& info) {
    OnAdRevenuePaidEvent(unit, info);
}

void SDKService::OnInterstitialAdLoaded(const std::string&, const AdInfo&) {
    _isInterstitialAvailable = true;
}

void SDKService::OnInterstitialAdFailedToLoad(const std::string& unit, const AdError& error) {
    _isInterstitialAvailable = false;
    OnAdFailed.Raise(AdType::Interstitial);
    _mediation->LoadInterstitial(unit);
    Log(error.Message);
}

void SDKService::OnInterstitialAdFailedToShow(const std::string& unit, const AdError& error, const AdInfo&) {
    ReportNotShown(AdType::Interstitial);
    _mediation->LoadInterstitial(unit);
    Log(error.Message);
}

// Follows the same order as the rewarded close: flag, event, then load.
void SDKService::OnInterstitialAdClosed(const std::string& unit, const AdInfo&) {
    _isInterstitialAvailable = false;
    OnAdClosed.Raise(AdType::Interstitial);
    _mediation->LoadInterstitial(unit);
}

void SDKService::OnAdRevenuePaidEvent(const std::string&, const AdInfo& impressionData) {
    // An impression paid before analytics is ready is dropped, not queued.
    if (!_analyticsIsInitialize) {
        Log("analytics is not initialised");
        return;
    }
    Log("paid event");
    _analytics->LogEvent("ad_impression", {{"ad_platform", _mediation->PlatformName()},
                                           {"ad_source", impressionData.NetworkName},
                                           {"ad_unit_name", impressionData.AdUnitIdentifier},
                                           {"ad_format", impressionData.AdFormat},
                                           {"value", impressionData.Revenue},
                                           {"currency", std::string("USD")}});
}

// Being initialised is not a condition here, only a warning; `ready` alone decides. A refusal
// raises its events before this returns, thus inside the caller's own request, which is why
// `RewardTrigger` keeps `_isAsking`.
bool SDKService::Admit(AdType type, bool ready, const std::string& placement) {
    WarnIfNotInitialized();
    const bool rewarded = type == AdType::Reward;
    if (ready) {
        Log((rewarded ? "show reward: placement is " : "show interstitial: placement is ") + placement);
    } else {
        Log((rewarded ? "failed show reward: placement is " : "failed show interstitial: placement is ") + placement);
        ReportNotShown(type);
    }
    return ready;
}

// The general failure goes first, as `ISDKService` promises its listeners.
void SDKService::ReportNotShown(AdType type) {
    OnAdFailed.Raise(type);
    OnAdNotShown.Raise(type);
}

void SDKService::WarnIfNotInitialized() const {
    if (!_mediationIsInitialize) Log("the mediation SDK is not initialised");
}

void SDKService::Log(std::string_view message) {
    engine::Log::Info("[ADVERTISING] {}", message);
}

} // namespace game
