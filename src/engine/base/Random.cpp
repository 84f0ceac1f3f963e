/*
 * Rolls from two generators, one for the game and one for cosmetic effects, so that cosmetic rolls
 * do not shift the game's sequence. Dictated results go first, to the game's rolls only, and leave
 * its generator where it was.
 */
#include "engine/base/Random.h"

#include "engine/base/AppState.h"

#include <deque>
#include <random>

namespace engine::Random {
namespace {

// The standard fixes this generator's output, but not that of its distributions, so those are done by hand.
using Generator = std::mt19937_64;

struct Dice {
    Generator Game{1};
    Generator Cosmetic{2};
    std::deque<float> Dictated;
};

float Between(Generator& generator, float min, float max) {
    constexpr unsigned STEPS = (1u << 24) - 1;
    // A float holds 24 bits exactly, so the share runs from 0 to exactly 1.
    return min + (max - min) * (float(generator() & STEPS) / float(STEPS));
}

float TakeDictated(Dice& dice) {
    const float result = dice.Dictated.front();
    dice.Dictated.pop_front();
    return result;
}

} // namespace

int Range(int min, int max) {
    auto& dice = AppState<Dice>();
    if (!dice.Dictated.empty()) return int(TakeDictated(dice));
    if (max <= min) return min;
    // The width is taken in 64 bits because `max - min` may overflow an int. For 2 and 5, a roll
    // of 7 gives 2 + 7 % 3 = 3.
    return int(min + std::int64_t(dice.Game() % std::uint64_t(std::int64_t(max) - min)));
}

float Range(float min, float max) {
    auto& dice = AppState<Dice>();
    return dice.Dictated.empty() ? Between(dice.Game, min, max) : TakeDictated(dice);
}

float Value() {
    return Range(0.0f, 1.0f);
}

float Cosmetic(float min, float max) {
    return Between(AppState<Dice>().Cosmetic, min, max);
}

void Seed(std::uint64_t seed) {
    AppState<Dice>() = {Generator(seed), Generator(~seed), {}};
}

void Dictate(std::initializer_list<float> results) {
    AppState<Dice>().Dictated = results;
}

} // namespace engine::Random
