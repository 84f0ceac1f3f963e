#pragma once

#include "engine/audio/AudioSource.h"
#include "player/hud/PlayerUIContainer.h"

namespace game {

/// The heads-up display: the bars, the keycard and what follows a death. Its tiredness gauge is also the player's
/// stamina, in points from 0 (rested) to 100.
class PlayerStatsView final : public Tracked {
public:
    static constexpr float MAX_TIREDNESS = 100;

    PlayerStatsView(PlayerUIContainer& uiContainer, AudioSource& audioSource);

    /// The points of tiredness that drain in a second.
    float TirednessReducePower;
    /// The advertisement of the revive offer was watched to its end.
    Event<> OnRevivePlayer;

    void SetBaseHealth(float currentValue, float maxValue);
    /// The bar keeps the maximum that `SetBaseHealth` gave it.
    void UpdateHealthBar(float currentValue, float maxValue);
    void SetBaseArmor(float currentValue, float maxValue);
    void UpdateArmorBar(float currentValue, float maxValue);
    void UpdateKeyCardColor(bool value);
    Ref<Image> GetKeycardImage() const { return _uiContainer->KeycardImage; }
    Ref<Image> GetScreenOverlay() const { return _uiContainer->ScreenOverlay; }
    Ref<SpriteRenderer> GetPlayerSprite() const { return _uiContainer->PlayerSR; }
    void PlayOneShotSound(Sound clip, bool randomPitchEnable);
    void PlayDeathAnimation(bool withBlood);
    void PlayReviveAnimation();

    float GetCurrentTiredness() const;
    /// Whether the gauge has room for this change. It flashes when it has not.
    bool CanChangeTiredness(float amount);
    bool CanAddTiredness(float amount) { return CanChangeTiredness(amount); }
    bool AddTiredness(float amount, bool ignoreTirednessCheck);
    /// For one attack of a weapon that fills the gauge in `tirednessPerAction` attacks.
    bool AddTirednessFromAction(float tirednessPerAction);
    bool CanAddTirednessFromAction(float tirednessPerAction);
    /// Adds to the gauge without a check.
    void UpdateTiredness(float amount);
    /// Adds to `TirednessReducePower`.
    void UpdateTirednessSet(float amount);
    bool ReduceTiredness(float amount, bool ignoreCanChange);
    void TriggerTirednessWarning();

    /// Offers a revival for a few seconds, then shows the death panel and takes the toll.
    Task<> DeathPanelSetActive(bool value);

private:
    Task<> CountDown(CancelToken token);
    void OnAdClosed(bool isShowFull);
    void StopListeningToAds();
    void ReloadLevel();
    void GoToMainMenu();

    Ref<PlayerUIContainer> _uiContainer;
    Ref<AudioSource> _audioSource;
    CancelSource _deathPanelCts;
    bool _isShowAd = false;
};

} // namespace game
