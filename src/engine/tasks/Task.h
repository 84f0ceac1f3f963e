#pragma once

#include "engine/base/Log.h"
#include "engine/base/Ref.h"
#include "engine/tasks/Cancellation.h"
#include "engine/tasks/Coroutine.h"

#include <functional>
#include <optional>
#include <type_traits>
#include <vector>

// A routine is a function that returns `Task` and uses `co_await`. It starts at once and runs to its first wait.
//
// - Take parameters by value (`Ref<T>`, `std::string`): a reference would not survive the first wait. For the same
//   reason a lambda with captures must never be a routine; let it call a method that is one.
// - A routine that is a method of a `Tracked` class keeps the memory of `this`, and goes on when `this` is deactivated
//   or destroyed unless its token says otherwise.
// - It belongs to the scene, and is cancelled before anything in the scene is destroyed, unless `this` outlives scenes
//   or it awaits `OutliveScene()`.
// - An exception that nobody awaits is logged as an error.

namespace engine {

template <class T>
class Task;

namespace detail {

struct Routine;

/// One wait of one routine. It goes stale when that wait ends, however it ends.
struct Ticket {
    std::weak_ptr<Routine> Waiter;
    std::uint64_t Serial = 0;
};

/// What a task, its coroutine and the scheduler share.
struct Routine : std::enable_shared_from_this<Routine> {
    ~Routine();
    /// Queues the awaiters.
    void Finish();
    void FinishAndResume();
    /// Throws what the routine failed with, if it did.
    void Rethrow();

    std::coroutine_handle<> Handle;
    std::uint64_t WaitSerial = 0;
    std::vector<Ticket> Awaiters;
    std::exception_ptr Failure;
    bool Done = false;
    bool FailureSeen = false;
    bool WaitCancelled = false;
    bool BelongsToProcess = false;
};

template <class T>
struct RoutineWithResult : Routine {
    std::optional<T> Result;
};
template <>
struct RoutineWithResult<void> : Routine {};

// NOLINTBEGIN(readability-identifier-naming)
class PromiseBase {
public:
    PromiseBase(std::shared_ptr<Routine> state, const Tracked* owner);
    ~PromiseBase();
    std::suspend_never initial_suspend() noexcept { return {}; }
    std::suspend_never final_suspend() noexcept { return {}; }
    void unhandled_exception() noexcept;

    std::shared_ptr<Routine> State;

private:
    Pin _owner;
};

inline const Tracked* OwnerOf() {
    return nullptr;
}
template <class First, class... Rest>
const Tracked* OwnerOf(const First& first, const Rest&...) {
    if constexpr (std::is_base_of_v<Tracked, First>) return &first;
    return nullptr;
}

template <class T>
struct PromiseResult : PromiseBase {
    using PromiseBase::PromiseBase;
    void return_value(T value) { static_cast<RoutineWithResult<T>&>(*State).Result = std::move(value); }
};
template <>
struct PromiseResult<void> : PromiseBase {
    using PromiseBase::PromiseBase;
    void return_void() {}
};

template <class T>
struct Promise : PromiseResult<T> {
    template <class... Args>
    explicit Promise(const Args&... args)
        : PromiseResult<T>(std::make_shared<RoutineWithResult<T>>(), OwnerOf(args...)) {}
    Task<T> get_return_object() { return Task<T>(this->State); }
};

} // namespace detail

/// Something to `co_await`; made by the functions below.
class [[nodiscard]] Wait {
public:
    enum class Kind { Frames, Seconds, RealSeconds, PhysicsStep, Condition, Routine };

    Wait(Kind kind, double amount, CancelToken token);
    Wait(std::function<bool()> condition, CancelToken token);
    explicit Wait(std::shared_ptr<detail::Routine> awaited);
    Wait(Wait&&) noexcept;
    ~Wait();

    bool await_ready() const noexcept { return _awaited && _awaited->Done; }
    template <class Promise>
    bool await_suspend(std::coroutine_handle<Promise> handle) {
        return Suspend(*handle.promise().State, handle);
    }
    void await_resume() const;

protected:
    friend class Scheduler;
    bool Suspend(detail::Routine& routine, std::coroutine_handle<> handle);

    Kind _kind;
    double _amount = 0;
    CancelToken _token;
    std::function<bool()> _condition;
    std::exception_ptr _conditionFailure;
    std::shared_ptr<detail::Routine> _awaited;
    detail::Routine* _waiter = nullptr;
};

/// A routine under way. Await it for its result, or call `Forget` to let it run on by itself.
template <class T = void>
class [[nodiscard]] Task {
public:
    using promise_type = detail::Promise<T>;

    explicit Task(std::shared_ptr<detail::Routine> state) : _state(std::move(state)) {}
    bool IsDone() const { return _state->Done; }
    void Forget() const {}

    auto operator co_await() const {
        struct Awaiter : Wait {
            using Wait::Wait;
            T await_resume() const {
                Wait::await_resume();
                if constexpr (!std::is_void_v<T>) return *static_cast<detail::RoutineWithResult<T>&>(*_awaited).Result;
            }
        };
        return Awaiter(_state);
    }

private:
    std::shared_ptr<detail::Routine> _state;
};

/// Awaiting this, which takes no time, hands the routine over to the process: scene loads no longer cancel it.
struct OutliveScene {
    bool await_ready() const noexcept { return false; }
    template <class Promise>
    bool await_suspend(std::coroutine_handle<Promise> handle) noexcept {
        handle.promise().State->BelongsToProcess = true;
        return false;
    }
    void await_resume() const noexcept {}
};
// NOLINTEND(readability-identifier-naming)

// Every wait lasts at least until the next frame or step. One whose token is cancelled throws `Cancelled` at once.
Wait NextFrame(CancelToken token = {});
Wait DelayFrames(int frames, CancelToken token = {});
Wait NextPhysicsStep(CancelToken token = {});
/// In scaled time.
Wait Delay(float seconds, CancelToken token = {});
/// Whatever the time scale.
Wait DelayRealtime(float seconds, CancelToken token = {});
/// Tests the condition once a frame.
Wait WaitUntil(std::function<bool()> condition, CancelToken token = {});

/// Ends as the first of the two does, with its position (0 or 1) or its failure. The other runs on.
Task<int> WhenAny(Task<> first, Task<> second);

/// A task that is ended by hand. Only the first ending counts.
template <class T = void>
class CompletionSource {
public:
    Task<T> GetTask() const { return Task<T>(_state); }

    template <class... Value>
    void Complete(Value... value) const {
        if (_state->Done) return;
        if constexpr (!std::is_void_v<T>) _state->Result.emplace(std::move(value)...);
        _state->FinishAndResume();
    }
    void Fail(std::exception_ptr failure) const {
        if (_state->Done) return;
        _state->Failure = std::move(failure);
        _state->FinishAndResume();
    }

private:
    std::shared_ptr<detail::RoutineWithResult<T>> _state = std::make_shared<detail::RoutineWithResult<T>>();
};

/// Runs its clean-up however the scope is left: `const Finally unlock([this] { _locked = false; });`
template <class Cleanup>
class Finally {
public:
    explicit Finally(Cleanup cleanup) : _cleanup(std::move(cleanup)) {}
    Finally(const Finally&) = delete;
    Finally& operator=(const Finally&) = delete;
    ~Finally() { Guarded("a clean-up", _cleanup); }

private:
    Cleanup _cleanup;
};

} // namespace engine
