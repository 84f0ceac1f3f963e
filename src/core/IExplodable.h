#pragma once

#include "core/Game.h"
#include "core/HitEffectType.h"

namespace game {

/// What an explosion can harm: the player and the zombies.
class IExplodable {
public:
    virtual game::HitEffectType HitEffectType() const = 0;
    virtual void PlayHitEffect(Vec2 hitPoint) = 0;
    /// `killChance` is in percent.
    virtual void OnExplode(float damage, float killChance, Vec2 explosionCenter, bool stunnded) = 0;

protected:
    ~IExplodable() = default;
};

} // namespace game
