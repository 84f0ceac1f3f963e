#pragma once

#include "core/Game.h"

namespace game {

class AnimationOverrideManager;
class PlayerCollisionZone;
class PlayerStats;
class WeaponController;

/// The parts of the player's object.
struct HeroParts {
    Ref<Object> Root;
    Ref<Body> Rigidbody;
    Ref<engine::Animator> Animator;
    Ref<AudioSource> Voice;
    Ref<PlayerStats> Stats;
    Ref<PlayerCollisionZone> Zone;
    Ref<AnimationOverrideManager> Armors;
};

/// Adds the hero, named "Player", to the scene being built.
HeroParts BuildHero();
/// Gives him what his weapons need, and ties the controller and the scene's weapons to him.
void ArmHero(const HeroParts& hero, WeaponController& weapons);

} // namespace game
