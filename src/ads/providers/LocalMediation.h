#pragma once

#include "ads/providers/IMediation.h"

#include <map>

namespace game {

/// The advertisements that the game ships with: a card of its own with a countdown, over the paused game. It uses no
/// network. Its object has to outlive scenes, so that the card goes on through the pause and through a floor change.
class LocalMediation final : public Component, public IMediation {
public:
    struct Settings {
        float loadSeconds = 0.5f;
        float rewardedSeconds = 5;
        float interstitialSeconds = 3;
    };

    struct Parts {
        /// Covers the screen.
        Ref<Object> card;
        Ref<Text> countdown;
        Ref<Slider> progress;
        Ref<Button> close;
        Ref<Object> debugger;
        Ref<Text> debuggerReport;
        Ref<Button> debuggerClose;
    };

    /// For trying out what a real provider may do.
    enum class Behavior {
        Ready,
        /// Nothing is ready, and loads wait until there is something again.
        NoAds,
        FailToLoad,
        FailToDisplay,
    };

    LocalMediation(const Settings& settings, const Parts& parts) : _settings(settings), _parts(parts) {}

    void SetBehavior(Behavior behavior) { _behavior = behavior; }

    std::string PlatformName() const override { return "Local"; }
    // There is no overlay, and nobody to show a key to.
    void SetInspectionOverlayEnabled(bool) override {}
    void SetSdkKey(const std::string&) override {}
    void Initialize(const std::vector<std::string>& units) override;
    void ShowDebugger() override;

    void LoadRewardedAd(const std::string& unit) override { Load(unit, true).Forget(); }
    bool IsRewardedAdReady(const std::string& unit) const override { return IsReady(unit); }
    void ShowRewardedAd(const std::string& unit) override { Show(unit, true).Forget(); }

    void LoadInterstitial(const std::string& unit) override { Load(unit, false).Forget(); }
    bool IsInterstitialReady(const std::string& unit) const override { return IsReady(unit); }
    void ShowInterstitial(const std::string& unit) override { Show(unit, false).Forget(); }

private:
    enum class State { Empty, Loading, Loaded, Showing };
    struct Unit {
        State Now = State::Empty;
        const char* Format = "UNUSED";
    };

    void Awake() override;
    void Update() override;

    bool IsReady(const std::string& unit) const;
    AdNotices& NoticesOf(bool rewarded) { return rewarded ? Rewarded : Interstitial; }
    AdInfo InfoOf(const std::string& unit) const;
    Task<> AnnounceInitialized();
    Task<> Load(std::string unit, bool rewarded);
    Task<> Show(std::string unit, bool rewarded);
    /// True when it was watched to its end.
    Task<bool> PlayCard(bool rewarded);

    Settings _settings;
    Parts _parts;
    Behavior _behavior = Behavior::Ready;
    std::map<std::string, Unit> _units;
    bool _closeWanted = false;
};

} // namespace game
