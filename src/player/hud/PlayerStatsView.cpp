/*
 * Drives the player's bars, sounds and animations, and runs the revive offer after death.
 * Tiredness has no field of its own: it lives in the fill of its image and is converted through
 * MAX_TIREDNESS on each read and write. In the revive offer a countdown runs against a rewarded
 * ad; a fully watched ad cancels it and raises OnRevivePlayer, while running out of time opens the
 * death panel and costs coins.
 */
#include "player/hud/PlayerStatsView.h"

#include "ads/RewardButton.h"
#include "core/AdminCmds.h"
#include "core/TweenAnimationManager.h"
#include "engine/animation/Animator.h"
#include "engine/base/Random.h"
#include "engine/scene/Scenes.h"
#include "engine/ui/Controls.h"
#include "engine/ui/Text.h"
#include "inventory/InventoryPresenter.h"

namespace game {

namespace {

constexpr float NO_KEYCARD_ALPHA = 0.4f;
constexpr float PITCH_VARIATION = 0.15f;
constexpr float REVIVE_OFFER_SECONDS = 3;
constexpr int DEATH_TOLL_PERCENT = 30;
constexpr int MAIN_MENU_SCENE = 1;

// Rounds before formatting so that halves go up: 2.5 shows as 3, where the format alone would give
// 2. The slider's maximum is not touched here.
void Show(Slider& bar, Text& text, float value, float max) {
    bar.SetValue(value);
    text.SetText(fmt::format("{:.0f}/{:.0f}", std::round(value), std::round(max)));
}

void TakeDeathToll() {
    const auto admin = Scenes::Find<AdminCmds>();
    if (!admin) {
        Log::Info("AdminCmds не найден в сцене.");
        return;
    }
    // Multiplied in 64 bits, because 30 times a balance above some 71 million no longer fits an
    // int. The division rounds down: 99 coins cost 29.
    admin->RemoveCoins(int(std::int64_t(admin->PlayerInventory->Model->Coins()) * DEATH_TOLL_PERCENT / 100));
}

} // namespace

PlayerStatsView::PlayerStatsView(PlayerUIContainer& uiContainer, AudioSource& audioSource)
    : TirednessReducePower(uiContainer.TirednessSpeed), _uiContainer(uiContainer), _audioSource(audioSource) {
    uiContainer.TirednessImage->SetFillAmount(0);
}

void PlayerStatsView::SetBaseHealth(float currentValue, float maxValue) {
    _uiContainer->HealthSlider->SetMaxValue(maxValue);
    UpdateHealthBar(currentValue, maxValue);
}

// Changes the slider's value and the text; the slider's own maximum stays as SetBaseHealth last
// set it.
void PlayerStatsView::UpdateHealthBar(float currentValue, float maxValue) {
    Show(*_uiContainer->HealthSlider, *_uiContainer->HealthText, currentValue, maxValue);
}

void PlayerStatsView::SetBaseArmor(float currentValue, float maxValue) {
    _uiContainer->ArmorSlider->SetMaxValue(maxValue);
    Show(*_uiContainer->ArmorSlider, *_uiContainer->ArmorText, currentValue, maxValue);
}

// Holds the value between 0 and the maximum and, unlike the health bar, sets the slider's maximum
// each time.
void PlayerStatsView::UpdateArmorBar(float currentValue, float maxValue) {
    SetBaseArmor(std::max(0.0f, std::min(currentValue, maxValue)), maxValue);
}

void PlayerStatsView::UpdateKeyCardColor(bool value) {
    _uiContainer->KeycardImage->Color = colors::WHITE.WithAlpha(value ? 1 : NO_KEYCARD_ALPHA);
}

void PlayerStatsView::PlayOneShotSound(Sound clip, bool randomPitchEnable) {
    if (randomPitchEnable) _audioSource->Pitch = Random::Cosmetic(1 - PITCH_VARIATION, 1 + PITCH_VARIATION);
    _audioSource->PlayOneShot(clip);
}

void PlayerStatsView::PlayDeathAnimation(bool withBlood) {
    _uiContainer->PlayerAnimator->Play(withBlood ? "DeathWithBlood" : "DeathNoBlood");
}

void PlayerStatsView::PlayReviveAnimation() {
    _uiContainer->PlayerAnimator->Play("NoWeapon");
}

float PlayerStatsView::GetCurrentTiredness() const {
    return _uiContainer->TirednessImage->FillAmount() * MAX_TIREDNESS;
}

// Both ends of the range are allowed. A refusal also flashes the image, so this is more than a
// plain query.
bool PlayerStatsView::CanChangeTiredness(float amount) {
    const float result = GetCurrentTiredness() + amount;
    const bool fits = result >= 0 && result <= MAX_TIREDNESS;
    if (!fits) TriggerTirednessWarning();
    return fits;
}

void PlayerStatsView::TriggerTirednessWarning() {
    TweenAnimationManager::PulseImage(*_uiContainer->TirednessImage, {1, 1});
    TweenAnimationManager::RecolorImage(*_uiContainer->TirednessImage, colors::RED);
}

bool PlayerStatsView::AddTiredness(float amount, bool ignoreTirednessCheck) {
    // CanAddTiredness is asked first even when its answer is ignored, so whatever it does besides
    // answering still happens.
    if (!CanAddTiredness(amount) && !ignoreTirednessCheck) return false;
    UpdateTiredness(amount);
    return true;
}

// The argument is the number of actions that fill the gauge: 20 adds a twentieth of MAX_TIREDNESS.
// Zero or less adds nothing, which also avoids dividing by zero. The addition itself skips the
// limit check.
bool PlayerStatsView::AddTirednessFromAction(float tirednessPerAction) {
    return tirednessPerAction > 0 && AddTiredness(MAX_TIREDNESS / tirednessPerAction, true);
}

bool PlayerStatsView::CanAddTirednessFromAction(float tirednessPerAction) {
    return tirednessPerAction > 0 && CanAddTiredness(MAX_TIREDNESS / tirednessPerAction);
}

void PlayerStatsView::UpdateTiredness(float amount) {
    _uiContainer->TirednessImage->SetFillAmount((GetCurrentTiredness() + amount) / MAX_TIREDNESS);
}

// Adds to the recovery rate rather than replacing it. The clamp can swallow part of the change,
// which is why ApplyBuffEffects measures the result.
void PlayerStatsView::UpdateTirednessSet(float amount) {
    TirednessReducePower = std::clamp(TirednessReducePower + amount, 0.0f, MAX_TIREDNESS);
}

bool PlayerStatsView::ReduceTiredness(float amount, bool ignoreCanChange) {
    const bool tired = GetCurrentTiredness() > 0;
    // The image is hidden once the gauge is empty and comes back on the first call that finds some
    // tiredness.
    _uiContainer->TirednessImage->GetObject().SetActive(tired);
    if (!tired) return false;
    // A negative amount stands for the usual recovery in this frame: a rate of 5 over 0.02 seconds
    // takes 0.1.
    if (amount < 0) amount = TirednessReducePower * Time::Delta();
    if (!ignoreCanChange && !CanChangeTiredness(-amount)) return false;
    UpdateTiredness(-amount);
    return true;
}

Task<> PlayerStatsView::DeathPanelSetActive(bool value) {
    // Ends a countdown left from an earlier call, so two never run against the same panel.
    _deathPanelCts.Renew();
    _uiContainer->DeathPanelAds->GetObject().SetActive(value);
    try {
        co_await CountDown(_deathPanelCts.Token());
    } catch (const Cancelled&) {
        Log::Info("Таймер был отменён.");
    }
}

Task<> PlayerStatsView::CountDown(CancelToken token) {
    const auto ui = _uiContainer;
    // Drops the handlers of an earlier round first, or one ad would be answered twice.
    StopListeningToAds();
    ui->DeathRewardButton->OnShowVideo.Subscribe(*this, [this] { _isShowAd = true; });
    ui->DeathRewardButton->OnShowFullVideo.Subscribe(*this, &PlayerStatsView::OnAdClosed);
    ui->DeathPanelAgainButton->OnClick.Rebind(*this, &PlayerStatsView::ReloadLevel);
    ui->DeathPanelMenuButton->OnClick.Rebind(*this, &PlayerStatsView::GoToMainMenu);

    float secondsLeft = REVIVE_OFFER_SECONDS;
    while (secondsLeft > 0) {
        // Rounding up shows 3, 2, 1 and never 0 while the offer still stands.
        ui->DeathTimerText->SetText(std::to_string(int(std::ceil(secondsLeft))));
        co_await NextFrame(token);
        // Time stands still while an ad is showing, so watching it does not use up the offer.
        if (!_isShowAd) secondsLeft -= Time::Delta();
    }

    // Reached only when time runs out, since a cancelled wait leaves by exception. The coins are
    // therefore not taken from a player who was revived.
    StopListeningToAds();
    ui->DeathPanelAds->GetObject().SetActive(false);
    ui->DeathPanel->GetObject().SetActive(true);
    TakeDeathToll();
}

void PlayerStatsView::OnAdClosed(bool isShowFull) {
    // Cleared before the check, so that after an ad closed early the countdown goes on from where
    // it stood.
    _isShowAd = false;
    if (!isShowFull) return;
    StopListeningToAds();
    // Cancelled before OnRevivePlayer is raised, so the countdown cannot open the death panel over
    // a revived player.
    _deathPanelCts.Cancel();
    _uiContainer->DeathPanelAds->GetObject().SetActive(false);
    OnRevivePlayer.Raise();
}

// Also called before anything has been subscribed, at the start of the first countdown.
void PlayerStatsView::StopListeningToAds() {
    _uiContainer->DeathRewardButton->OnShowVideo.Unsubscribe(*this);
    _uiContainer->DeathRewardButton->OnShowFullVideo.Unsubscribe(*this);
}

void PlayerStatsView::ReloadLevel() {
    // Comes before the load, so an ad that closes while the scene is loading can no longer revive
    // the player.
    StopListeningToAds();
    Scenes::LoadAsync(Scenes::ActiveIndex()).Forget();
}

void PlayerStatsView::GoToMainMenu() {
    StopListeningToAds();
    Scenes::LoadAsync(MAIN_MENU_SCENE).Forget();
}

} // namespace game
