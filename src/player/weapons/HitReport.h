#pragma once

#include "core/Game.h"

#include <optional>

// What bullets and blows share when they meet a zombie.

namespace game {

class EnemyPresenter;

namespace hits {

/// A weapon's pushing figure times this is the force of the knock-back.
inline constexpr float PUSH_FORCE = 10;
/// Damage of this many times a zombie's maximum health can smash it.
inline constexpr float SMASHING_OVERKILL = 2;
inline constexpr Color YELLOW{1, 0.9215686f, 0.0156863f, 1};

/// From 0 to 100, both included.
float RollPercent();
void ShowMiss(const EnemyPresenter& enemy);
std::string DamageText(float damage);
void ShowDamage(const EnemyPresenter& enemy, float damage, bool critical, std::optional<Color> color = {});

} // namespace hits
} // namespace game
