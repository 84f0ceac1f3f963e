#pragma once

#include "core/Game.h"
#include "engine/audio/Sound.h"
#include "engine/graphics/Particles.h"

#include <map>

namespace game {

class WeaponController;
class WeaponItem;

/// Makes the rig on its object show what the weapon controller does: the weapon and the grip that go with the
/// animator's "WeaponID", the flash of a shot, and the swing and reach of a strike.
class HeroHands final : public Component {
public:
    HeroHands(WeaponController& weapons, Collider& meleeReach);

private:
    void Awake() override;
    void Update() override;

    void Hold(const Ref<WeaponItem>& weapon);
    void HoldGrenade();
    /// The effect that a weapon's data names, moved to this point of the hero; false when it names none.
    Ref<Particles> Emitter(const Data& name, Vec2 position);
    void ShowShot() const;
    void PlaySwingSound() const;

    Ref<WeaponController> _weapons;
    Ref<Collider> _meleeReach;
    Ref<Animator> _animator;
    Ref<Rig> _rig;
    int _shownID = 0;
    std::map<std::string, Ref<Particles>> _emitters;
    Ref<Particles> _flash;
    Ref<Particles> _casing;
    float _shake = 0;
    Sound _swing;
};

} // namespace game
