#pragma once

#include <algorithm>
#include <deque>
#include <functional>
#include <utility>
#include <vector>

namespace game {

/// What all pools share: idle items in a queue, oldest first, and a list of those handed out. `T` is a handle, such as
/// a `Ref`. An item returned twice is handed out twice.
template <class T>
class ItemPool {
public:
    using Action = std::function<void(const T&)>;

    ItemPool(const ItemPool&) = delete;
    ItemPool& operator=(const ItemPool&) = delete;
    virtual ~ItemPool() = default;

    Action GetAction;
    Action ReturnAction;
    /// May be empty.
    Action DestroyAction;

    virtual T Get() {
        T item = _pool.empty() ? Make() : TakeOldest();
        GetAction(item);
        _activeItems.push_back(item);
        return item;
    }

    virtual void Return(T item) {
        ReturnAction(item);
        _pool.push_back(item);
        const auto active = std::find(_activeItems.begin(), _activeItems.end(), item);
        if (active != _activeItems.end()) _activeItems.erase(active);
    }

    virtual void ReturnAll() {
        for (const T& item : std::vector<T>(_activeItems)) Return(item);
    }

protected:
    ItemPool(Action getAction, Action returnAction, Action destroyAction)
        : GetAction(std::move(getAction)),
          ReturnAction(std::move(returnAction)),
          DestroyAction(std::move(destroyAction)) {}

    /// An item to hand out when none is idle.
    virtual T Make() = 0;

    void DiscardIdle() {
        while (!_pool.empty()) Discard(TakeOldest());
    }
    void DiscardActive() {
        for (const T& item : std::exchange(_activeItems, {})) Discard(item);
    }

private:
    T TakeOldest() {
        T item = std::move(_pool.front());
        _pool.pop_front();
        return item;
    }
    void Discard(const T& item) const {
        if (DestroyAction) DestroyAction(item);
    }

    std::deque<T> _pool;
    std::vector<T> _activeItems;
};

} // namespace game
