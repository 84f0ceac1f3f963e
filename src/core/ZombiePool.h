#pragma once

#include "core/ItemPool.h"

#include <stdexcept>

namespace game {

/// A pool that makes its items in batches, as a spawner makes its floor's mix of zombies. It starts with one batch.
/// `Get` throws when none is idle and a new batch is empty.
template <class T>
class ZombiePool : public ItemPool<T> {
public:
    using Action = typename ItemPool<T>::Action;

    ZombiePool(std::function<std::vector<T>()> preloadFunc, Action getAction, Action returnAction, Action destroyAction)
        : ItemPool<T>(std::move(getAction), std::move(returnAction), std::move(destroyAction)),
          PreloadFunc(std::move(preloadFunc)) {
        for (const T& item : PreloadFunc()) ItemPool<T>::Return(item);
    }

    std::function<std::vector<T>()> PreloadFunc;

    virtual void Clear() {
        this->DiscardIdle();
        this->DiscardActive();
    }

private:
    T Make() override {
        const std::vector<T> batch = PreloadFunc();
        if (batch.empty()) throw std::runtime_error("The zombie pool has nothing to hand out: its new batch is empty.");
        for (std::size_t i = 1; i < batch.size(); ++i) this->Return(batch[i]);
        return batch.front();
    }
};

} // namespace game
