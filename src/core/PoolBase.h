/*
 * Makes items with a given function, both to stock the pool in advance and when `Get` finds none
 * idle.
 */
#pragma once

#include "core/ItemPool.h"

namespace game {

/// A pool that makes its items one at a time: bullets, hit effects.
template <class T>
class PoolBase : public ItemPool<T> {
public:
    using Action = typename ItemPool<T>::Action;

    PoolBase(std::function<T()> preloadFunc, Action getAction, Action returnAction, Action destroyAction,
             int preloadCount)
        : ItemPool<T>(std::move(getAction), std::move(returnAction), std::move(destroyAction)),
          _preloadFunc(std::move(preloadFunc)) {
        // `ReturnAction` runs on each new item, so it must cope with one that was never handed
        // out.
        for (int i = 0; i < preloadCount; ++i) ItemPool<T>::Return(_preloadFunc());
    }

    virtual void Clear(bool clearActiveItems) {
        this->DiscardIdle();
        if (clearActiveItems) this->DiscardActive();
    }

private:
    T Make() override { return _preloadFunc(); }

    std::function<T()> _preloadFunc;
};

} // namespace game
