/*
 * Stands in for the standard coroutine header when the library has none, giving the compiler the
 * names that it looks up in `std` to build a coroutine. A handle is just the address of the
 * coroutine's frame, and resuming it or finding its promise goes through compiler builtins.
 */
#pragma once

// The web toolchain's library has no <coroutine>, though its compiler has the language feature.
#if __has_include(<coroutine>)
#include <coroutine>
#else
// NOLINTBEGIN(readability-identifier-naming)
namespace std {

template <class Result, class...>
struct coroutine_traits {
    using promise_type = typename Result::promise_type;
};

template <class Promise = void>
struct coroutine_handle;

template <>
struct coroutine_handle<void> {
    static coroutine_handle from_address(void* address) noexcept { return {address}; }
    void* address() const noexcept { return Frame; }
    void resume() const { __builtin_coro_resume(Frame); }

    void* Frame = nullptr;
};

template <class Promise>
struct coroutine_handle : coroutine_handle<> {
    static coroutine_handle from_address(void* address) noexcept { return {{address}}; }
    // The promise lies at a fixed place in the frame that depends on its alignment; `false` asks
    // for the way from frame to promise.
    Promise& promise() const { return *static_cast<Promise*>(__builtin_coro_promise(Frame, alignof(Promise), false)); }
};

struct suspend_never {
    bool await_ready() const noexcept { return true; }
    void await_suspend(coroutine_handle<>) const noexcept {}
    void await_resume() const noexcept {}
};

} // namespace std
  // NOLINTEND(readability-identifier-naming)
#endif
