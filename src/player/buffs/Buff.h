#pragma once

#include "engine/graphics/Sprite.h"

#include <optional>
#include <string>
#include <string_view>

namespace game {

enum class OperationType { Add, PercentAdd, Multiply, PeriodicAdd };

/// A change to one figure. The default one changes nothing.
struct StatModifier {
    OperationType Operation = OperationType::Add;
    float Value = 0;
    /// Whether the end of the buff takes back what a `PeriodicAdd` or an `Add` gave.
    bool RemovePeriodicAdd = false;
    bool RemoveAdd = false;

    bool IsPeriodicAdd() const { return Operation == OperationType::PeriodicAdd; }
    bool IsInstantAdd() const { return Operation == OperationType::Add; }
};

/// The debuff that follows a buff.
struct BacklashSettings {
    engine::Sprite BacklashSprite;
    std::string Name;
    float BacklashTime = 0;
    StatModifier BacklashCurrentHealthModifier, BacklashMaxHealthModifier;
    StatModifier BacklashTirednessPercentModifier, BacklashTirednessSet;
    StatModifier BacklashSpeed, BacklashShootSpeed, BacklashAttackSpeed, BacklashAccuracy, ReloadSpeed;
    StatModifier BacklashMeleeCritDamage, BacklashRangeCritDamage, BacklashRangedCritChance, BacklashMeeleCritChance;
    StatModifier KillChance, BacklashMeleeDamageMultiplier, BacklashRangeDamageMultiplier, BacklashStepMultiplier;
    bool IsStackable = false;
    bool IsNormalizer = false;
    float MaxStack = 0;
};

/// A bundle of modifiers that lasts for a time.
struct Buff {
    engine::Sprite Sprite;
    std::string Name;
    /// Given on admission; the key of its saved record.
    std::string UniqueId;
    StatModifier CurrentHealthModifier, MaxHealthModifier;
    /// The tiredness gauge, and the rate at which it drains.
    StatModifier TirednessModifier, TirednessSetModifier;
    StatModifier SpeedModifier, ShootSpeed, RealoadSpeed, AttackSpeed, Accuracy;
    StatModifier RangeCritChance, MeleeCritChance, RangeCritDamage, MeleeCritDamage;
    StatModifier KillChance, MeleeDamageMultiplier, RangeDamageMultiplier, StepMultiplier;
    bool IsStackable = false;
    /// It is not admitted, but divides the time left of every backlash by `NormalizerReduceTime`.
    bool IsNormalizer = false;
    float NormalizerReduceTime = 2;
    /// 0 or less for no limit.
    float MaxStack = 2;
    float EffectTime = 0;
    float RemainingTime = 0;
    bool HasBacklash = false;
    /// This is itself a backlash.
    bool IsBackslash = false;
    std::optional<BacklashSettings> BacklashConfig;
    /// What its proportional changes to the maximum health and the recovery came to, so that its end takes back as
    /// much.
    float GivenMaxHealth = 0;
    float GivenRecovery = 0;

    /// The debuff that `BacklashConfig` describes.
    Buff MakeBacklash() const;

    /// The saved record, with the icons by name.
    std::string ToJson() const;
    /// Throws a `DataError` for a text that is no such record.
    static Buff FromJson(std::string_view text, std::string_view source);
};

} // namespace game
