/*
 * Rolls the percentages that bullets and strikes test their chances against, and shows the outcome
 * as text at the zombie's sprite. Misses and damage both pass through ShowText, which starts the
 * effect without waiting for it.
 */
#include "player/weapons/HitReport.h"

#include "engine/base/Random.h"
#include "engine/graphics/SpriteRenderer.h"
#include "player/effects/HitEffectsManager.h"
#include "world/zombies/EnemyPresenter.h"
#include "world/zombies/EnemyView.h"

namespace game::hits {
namespace {

void ShowText(const EnemyPresenter& enemy, std::string text, bool critical, std::optional<Color> color) {
    HitEffectsManager::Instance()
        ->SpawnTextEffect(HitEffectType::Text, enemy.View->SpriteRenderer, 0, std::move(text), critical, color)
        .Forget();
}

} // namespace

float RollPercent() {
    return Random::Range(0.0f, 100.0f);
}

void ShowMiss(const EnemyPresenter& enemy) {
    ShowText(enemy, "MISS", false, YELLOW);
}

std::string DamageText(float damage) {
    // Rounds to one decimal for display only: 12.34 reads 12.3.
    return fmt::format("{:.1f}", damage);
}

void ShowDamage(const EnemyPresenter& enemy, float damage, bool critical, std::optional<Color> color) {
    ShowText(enemy, DamageText(damage), critical, color);
}

} // namespace game::hits
