#pragma once

#include "core/Game.h"
#include "engine/audio/Sound.h"

#include <string>

namespace game {

struct DamageType {
    enum Flag { Normal = 1, Pellet = 2, Explosive = 4, Fire = 8, Ice = 16, Decoder = 32, Universal = 64 };
};

/// Unions of damage types. They describe a kind; no rule depends on them.
enum class ZombieHealthType {
    Normal = DamageType::Normal,
    Reinforced = DamageType::Universal | DamageType::Fire | DamageType::Pellet,
    Frail = DamageType::Universal | DamageType::Explosive | DamageType::Pellet,
    Heated = DamageType::Universal | DamageType::Ice | DamageType::Explosive,
    Hologram = DamageType::Decoder | DamageType::Fire | DamageType::Explosive,
    Armored = DamageType::Explosive,
};

/// The figures of a kind of zombie. Each zombie works on a copy, which also holds the flags of its present life.
struct EnemyStats {
    std::string Name = "ZombieStats";
    ZombieHealthType HealthType = ZombieHealthType::Normal;
    float Health = 0;
    /// In units a second.
    float Speed = 0;
    /// Half the width and height of the box in which it sees.
    Vec2 DetectionRange{0, 0};
    float AttackDamage = 0;
    float AttackRange = 0;
    /// Seconds that a blow takes.
    float AttackSpeed = 1;
    /// What passing through it takes from a bullet's penetration.
    float Density = 0;
    /// A fallen zombie lies for `ReviveDelay`, rises in about `ReviveTime` and stands still for `ReviveStayTime`.
    float ReviveTime = 1;
    float ReviveStayTime = 0.5f;
    float ReviveDelay = 0;
    float StunDuration = 0;
    /// Taken off each bullet and strike.
    float DamageResistance = 0;
    /// The clips' events name the sounds that are played.
    Sound AttackSound, ReviveSound, DeathSound, DestroySound;

    bool CanMove = true;
    bool CanAttack = true;
    /// Dead for good.
    bool Died = false;
    /// The drop of the present fall is still due.
    bool MayDropItems = true;
    /// Fallen, and going to rise.
    bool Revived = false;
    bool IsFlipped = false;
};

} // namespace game
