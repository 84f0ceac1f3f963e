#pragma once

#include "core/Game.h"
#include "engine/audio/Sound.h"

namespace game {

class WeaponController;

/// Relays the events of the animator on its object to the weapon controller.
class WeaponControllerPresenter final : public Component {
public:
    void Attack() const;
    void PlaySound(Sound clip) const;
    void PlaySoundWithRandomPitch(Sound clip) const;

private:
    void Awake() override;

    Ref<WeaponController> _weaponController;
};

} // namespace game
