#pragma once

#include "core/Game.h"

namespace game {

class RewardButton;

/// The widgets of the heads-up display.
class PlayerUIContainer final : public Component {
public:
    Ref<Slider> HealthSlider;
    Ref<Text> HealthText;
    Ref<SpriteRenderer> PlayerSR;
    Ref<Animator> PlayerAnimator;
    Ref<Slider> ArmorSlider;
    Ref<Text> ArmorText;
    Ref<Image> TirednessImage;
    Ref<Image> KeycardImage;
    /// Covers the screen while a portal or a lift fades it.
    Ref<Image> ScreenOverlay;
    /// The offer of a revival, which comes before the death panel.
    Ref<Image> DeathPanelAds;
    Ref<RewardButton> DeathRewardButton;
    Ref<Image> DeathPanel;
    Ref<Text> DeathTimerText;
    Ref<Button> DeathPanelAgainButton;
    Ref<Button> DeathPanelMenuButton;
    /// The points of tiredness that drain in a second, before any buff.
    float TirednessSpeed = 0;
};

} // namespace game
