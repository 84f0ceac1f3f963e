/*
 * Names a hit effect by its enum value, so both lists must keep one order.
 */
#pragma once

namespace game {

enum class HitEffectType { Blood, Spark, Dust, Explosion, Text };

constexpr const char* NameOf(HitEffectType type) {
    constexpr const char* NAMES[] = {"Blood", "Spark", "Dust", "Explosion", "Text"};
    return NAMES[static_cast<int>(type)];
}

} // namespace game
