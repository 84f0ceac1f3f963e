#pragma once

#include "core/Game.h"
#include "engine/audio/Sound.h"
#include "player/buffs/Buff.h"

namespace game {

/// A kind of consumable. How many the player has is the inventory's business.
class PMIItem final : public Component {
public:
    explicit PMIItem(Sound useSound = {}) : _useSound(useSound) {}

    engine::Sprite Sprite;
    std::string Name;
    float EffectTime = 0;
    bool IsNormalizer = false;
    float NormalizerReduceTime = 2;
    StatModifier CurrentHealthModifier, MaxHealthModifier, TirednessModifier, TirednessSetModifier;
    StatModifier SpeedModifier, ShootSpeedModifier, AttackSpeedModifier, AccuracyModifier, ReloadSpeedModifier;
    StatModifier RangeCritDmgModifier, MeleeCritDmgModifier, RangedCritChanceModifier, MeleeCritChanceModifier;
    StatModifier MeleeDamageMultiplier, RangeDamageMultiplier, KillChanceMultiplier, StepMultiplier;
    bool IsStackable = false;
    float MaxStack = 2;
    float RemainingTime = 0;
    bool HasBacklash = false;
    std::optional<BacklashSettings> BacklashConfig;

    /// Grants the buff. False, with no change and no sound, when the player cannot take it now.
    bool Use() const;

private:
    Buff MakeBuff() const;

    Sound _useSound;
};

} // namespace game
