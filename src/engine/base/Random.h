#pragma once

#include <cstdint>
#include <initializer_list>

/// The game's chance: the same seed gives the same rolls on every platform.
namespace engine::Random {

/// From `min` up to, but not including, `max`; `min` when the range is empty.
int Range(int min, int max);
/// From `min` to `max`, both included.
float Range(float min, float max);
/// From 0 to 1, both included.
float Value();

/// Chance for what is only seen or heard (particles, shakes, pitch), which must not disturb the game's.
float Cosmetic(float min, float max);

void Seed(std::uint64_t seed);
/// For tests: the next rolls of `Range` and `Value` give exactly these results.
void Dictate(std::initializer_list<float> results);

} // namespace engine::Random
