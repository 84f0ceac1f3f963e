/*
 * Ties a button's click to the inherited request, and lets the inherited polling write straight
 * into `Interactable`, so that readiness locks and unlocks the button.
 */
#include "ads/RewardButton.h"

#include "engine/ui/Controls.h"

namespace game {

RewardButton::RewardButton(Button& button, std::string placement)
    : RewardTrigger(std::move(placement)), _button(button) {}

void RewardButton::OnEnable() {
    _button->OnClick.Subscribe(*this, [this] { ShowReward(); });
    RewardTrigger::OnEnable();
}

void RewardButton::OnDisable() {
    _button->OnClick.Unsubscribe(*this);
    RewardTrigger::OnDisable();
}

void RewardButton::Update() {
    Poll(_button->Interactable);
}

} // namespace game
