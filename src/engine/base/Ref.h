#pragma once

#include "engine/tasks/Cancellation.h"

#include <concepts>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <utility>

namespace engine {

class Tracked;

namespace detail {

/// What is left of a tracked thing for as long as anything refers to it.
struct Life {
    int References = 0;
    bool Alive = true;
    std::uint64_t Id = 0;
};

class LifeHandle {
public:
    LifeHandle() = default;
    explicit LifeHandle(Life* life) : _life(life) {
        if (_life) ++_life->References;
    }
    LifeHandle(const LifeHandle& other) : LifeHandle(other._life) {}
    LifeHandle(LifeHandle&& other) noexcept : _life(std::exchange(other._life, nullptr)) {}
    LifeHandle& operator=(LifeHandle other) noexcept {
        std::swap(_life, other._life);
        return *this;
    }
    ~LifeHandle();

    bool Alive() const { return _life && _life->Alive; }
    bool Empty() const { return !_life; }
    std::uint64_t Id() const { return _life ? _life->Id : 0; }
    void End() { _life->Alive = false; }

private:
    Life* _life = nullptr;
};

[[noreturn]] void ThrowAbsent(bool neverSet);

struct Release {
    void operator()(Tracked* tracked) const;
};

} // namespace detail

/// The base of all that others may refer to, subscribe with, tween or run routines on: objects, components, and the
/// plain services and models. It is always held by one `Owned`, never by value, because its memory has to outlast its
/// destruction while one of its routines or handlers is still running.
class Tracked {
public:
    Tracked();
    Tracked(const Tracked&) = delete;
    Tracked& operator=(const Tracked&) = delete;
    virtual ~Tracked();

    bool IsDestroyed() const { return !_life.Alive(); }
    /// Counts up in order of creation, and is never used twice.
    std::uint64_t InstanceId() const { return _life.Id(); }
    /// Cancelled when this is destroyed.
    CancelToken DestroyToken() const;
    /// Whether this, with its routines and tweens, belongs to the process and not to the scene.
    virtual bool OutlivesScenes() const { return false; }

protected:
    void CancelDestroyToken();
    /// From now on every `Ref` to this is false.
    void EndLife();

private:
    template <class>
    friend class Ref;
    friend class Pin;
    friend struct detail::Release;

    detail::LifeHandle _life;
    mutable std::unique_ptr<CancelSource> _destroySource;
    mutable int _pins = 0;
    bool _destroyCancelled = false;
    bool _released = false;
};

template <class T>
using Owned = std::unique_ptr<T, detail::Release>;

template <class T, class... Args>
Owned<T> MakeOwned(Args&&... args) {
    return Owned<T>(new T(std::forward<Args>(args)...));
}

/// Keeps the memory of a tracked thing, though not its life, for a scope.
class Pin {
public:
    Pin() = default;
    explicit Pin(const Tracked* tracked) : _tracked(tracked) {
        if (_tracked) ++_tracked->_pins;
    }
    Pin(Pin&& other) noexcept : _tracked(std::exchange(other._tracked, nullptr)) {}
    Pin& operator=(Pin&& other) noexcept {
        std::swap(_tracked, other._tracked);
        return *this;
    }
    ~Pin();

    const Tracked* Get() const { return _tracked; }

private:
    const Tracked* _tracked = nullptr;
};

/// The only way to keep another object. It is false when unset or once its target is destroyed, and using it then
/// throws. `T` may be incomplete where the reference is only held.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    template <class U>
        requires std::derived_from<U, Tracked> && std::convertible_to<U*, T*>
    Ref(U& target) : Ref(&target, target) {}
    template <class U>
        requires std::convertible_to<U*, T*>
    Ref(U* target) {
        if (target) *this = Ref(target, *target);
    }
    template <class U>
        requires std::convertible_to<U*, T*>
    Ref(const Ref<U>& other) : _target(other.Get()), _life(other._life) {}
    /// An interface or a member of `owner`, which lives as long as `owner` does.
    Ref(T* target, const Tracked& owner) : _target(target), _life(owner._life) {}

    explicit operator bool() const { return _life.Alive(); }
    /// Null when absent. Not to be kept beyond the current call.
    T* Get() const { return _life.Alive() ? _target : nullptr; }
    T& operator*() const {
        if (!_life.Alive()) detail::ThrowAbsent(_life.Empty());
        return *_target;
    }
    T* operator->() const { return &**this; }

    /// The same target as another type; false when it is not one.
    template <class U>
    Ref<U> As() const {
        Ref<U> result;
        result._target = dynamic_cast<U*>(Get());
        if (result._target) result._life = _life;
        return result;
    }

    /// The target's `InstanceId`, which stays after its destruction; 0 when unset.
    std::uint64_t Id() const { return _life.Id(); }
    /// All absent references are equal.
    friend bool operator==(const Ref& a, const Ref& b) { return a.Get() == b.Get(); }
    /// In order of creation, so that sets and maps of references are stable.
    friend bool operator<(const Ref& a, const Ref& b) { return a.Id() < b.Id(); }

private:
    template <class>
    friend class Ref;

    T* _target = nullptr;
    detail::LifeHandle _life;
};

template <class T>
Ref(T&) -> Ref<T>;
template <class T>
Ref(T*) -> Ref<T>;
template <class T>
Ref(Ref<T>) -> Ref<T>;

} // namespace engine
