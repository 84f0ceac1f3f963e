#pragma once

#include "core/Game.h"
#include "engine/audio/Sound.h"

namespace game {

/// The player's own numbers.
class PlayerStats final : public Component {
public:
    float CurrentHealth = 0;
    float MaxHealth = 0;
    /// Units a second; 0 while he is dead.
    float MoveSpeed = 0;
    float BaseSpeed = 0;
    /// Both the speed at which a dash starts and its cost in tiredness; 0 while he is dead.
    float DashStrength = 0;
    float BaseDashStrength = 0;
    float DashCooldown = 0;
    /// The length of a melee lunge.
    float StepImpact = 0;
    bool CanRotate = true;
    Sound DamageSound;
};

} // namespace game
