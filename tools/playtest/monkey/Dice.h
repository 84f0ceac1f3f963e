#pragma once

#include <cstdint>
#include <iterator>
#include <random>

namespace playtest {

/// The monkey's own chance, which leaves the game's alone.
class Dice {
public:
    explicit Dice(std::uint64_t seed) : _generator(seed) {}

    /// Both ends included.
    int Between(int least, int most) { return least + int(_generator() % std::uint64_t(most - least + 1)); }
    bool OneIn(int count) { return Between(1, count) == 1; }
    template <class List>
    auto AnyOf(const List& list) {
        return *std::next(std::begin(list), Between(0, int(std::size(list)) - 1));
    }
    template <class T>
    T AnyOf(std::initializer_list<T> list) {
        return AnyOf<std::initializer_list<T>>(list);
    }

private:
    std::mt19937_64 _generator;
};

} // namespace playtest
