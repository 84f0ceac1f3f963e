#pragma once

#include "core/Game.h"
#include "core/HitEffectType.h"
#include "engine/base/Data.h"

#include <string_view>

namespace game {

HitEffectType ReadHitEffectType(const Data& name);

/// Registers "Effects/<name>" for each effect of `data/effects.json`. A copy of one plays whenever it is enabled.
void RegisterEffects();

/// Adds the `HitEffectsManager` and its world canvas to the scene being built.
void BuildHitEffects();

/// Plays an effect once, in an object that destroys itself afterwards. Effects point right; a `facing` of -1 mirrors.
Object& SpawnEffect(std::string_view name, Vec2 position, float facing = 1);
/// A child that plays an effect each time its `Particles` are told to `Play`: for a muzzle, which fires too often to
/// make an object every time.
Object& AddEmitter(Object& parent, std::string_view name, Vec2 localPosition = {0, 0});

} // namespace game
