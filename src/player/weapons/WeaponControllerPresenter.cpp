/*
 * Subscribes to three named animator events when the component awakes. One tells the weapon
 * controller that the attack clip has reached its moment; the other two load the sound named in
 * the event's argument and play it through the controller's PlayerStatsView, differing only in the
 * flag they pass.
 */
#include "player/weapons/WeaponControllerPresenter.h"

#include "engine/animation/Animator.h"
#include "engine/scene/Scenes.h"
#include "player/hud/PlayerStatsView.h"
#include "player/weapons/WeaponController.h"

namespace game {

void WeaponControllerPresenter::Awake() {
    _weaponController = Scenes::Find<WeaponController>(true);
    // The result is dereferenced at once, so the object must carry an Animator.
    auto& animator = *GetObject().Get<Animator>();
    animator.On("Attack").Subscribe(*this, [this](const AnimationEvent&) { Attack(); });
    animator.On("PlaySound").Subscribe(*this, [this](const AnimationEvent& event) {
        PlaySound(Sound::Load(event.Argument));
    });
    animator.On("PlaySoundWithRandomPitch").Subscribe(*this, [this](const AnimationEvent& event) {
        PlaySoundWithRandomPitch(Sound::Load(event.Argument));
    });
}

void WeaponControllerPresenter::Attack() const {
    _weaponController->AttackHandler();
}

void WeaponControllerPresenter::PlaySound(Sound clip) const {
    _weaponController->StatsView().PlayOneShotSound(clip, false);
}

void WeaponControllerPresenter::PlaySoundWithRandomPitch(Sound clip) const {
    _weaponController->StatsView().PlayOneShotSound(clip, true);
}

} // namespace game
