#pragma once

#include "engine/base/Random.h"

#include <functional>
#include <stdexcept>
#include <utility>
#include <vector>

namespace game {

/// Picks among entries that each have a chance.
template <class T>
class RandomizedSelector {
public:
    RandomizedSelector(std::vector<T> configs, std::function<float(const T&)> getChance)
        : _configs(std::move(configs)), _getChance(std::move(getChance)) {}

    /// Takes the chances as weights. Throws when the roll falls on no entry.
    int GetRandomIndex() const {
        float total = 0;
        for (const T& config : _configs) total += _getChance(config);
        const float roll = engine::Random::Range(0.0f, total);

        float sum = 0;
        for (std::size_t i = 0; i < _configs.size(); ++i) {
            sum += _getChance(_configs[i]);
            if (sum > roll) return static_cast<int>(i);
        }
        throw std::runtime_error("Не удалось выбрать объект для спавна");
    }

    /// Takes each chance as a percentage of its own: the first entry that reaches one roll wins. With none, `index`
    /// is -1.
    bool TryGetRandomItem(int& index) const {
        const float roll = engine::Random::Range(0.0f, 100.0f);
        index = -1;
        for (std::size_t i = 0; i < _configs.size() && index < 0; ++i)
            if (_getChance(_configs[i]) >= roll) index = static_cast<int>(i);
        return index >= 0;
    }

private:
    std::vector<T> _configs;
    std::function<float(const T&)> _getChance;
};

} // namespace game
