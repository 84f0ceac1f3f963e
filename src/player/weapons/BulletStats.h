#pragma once

#include "core/Game.h"
#include "engine/audio/Sound.h"
#include "engine/graphics/Sprite.h"

namespace game {

/// The figures of a bullet that change in flight.
struct BaseStats {
    float damage = 0;
    float accuracy = 0;
    float crit_dmg = 0;
    float chance_crit = 0;
    float kill_chance = 0;
    /// The strength of the knock-back.
    float pushung = 0;
    /// How much zombie density it passes through.
    float penetration = 0;
};

/// An ammunition type's data. Its figures are added to the gun's.
class BulletStats final : public Component, public BaseStats {
public:
    std::string Name;
    Sprite Icon;
    /// Of one round, against the armor's allowance.
    float Weight = 0;
    float DurabilityCostPerBullet = 0;
    /// Where the shop's list scrolls to show this type.
    Vec2 ScrollPosition{0, 1};
    // These four only show in the shop's panels.
    float shoot_speed = 0;
    float reload_speed = 0;
    float tiredness = 0;
    float durability = 0;
    /// In minutes.
    float UpgradeTime = 0;
    int UpgradePrice = 0;
    Sound DamageSound;
};

} // namespace game
