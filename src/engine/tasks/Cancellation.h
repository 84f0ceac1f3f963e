#pragma once

#include <exception>
#include <memory>

namespace engine {

/// Thrown out of a wait whose token was cancelled, or whose scene is being unloaded. Left uncaught, it ends the
/// routine quietly. It is no `std::exception`, so that a handler for failures does not swallow it.
struct Cancelled {
    const char* Message = "The routine was cancelled.";
};

namespace detail {
struct CancelState;
}

/// Tells waits when to give up. The default token is never cancelled.
class CancelToken {
public:
    CancelToken() = default;
    bool IsCancelled() const;
    void ThrowIfCancelled() const;

private:
    friend class CancelSource;
    friend class Scheduler;
    std::shared_ptr<detail::CancelState> _state;
};

/// Cancels the waits that were given its token. Dropping or replacing a source does not cancel it.
class CancelSource {
public:
    CancelSource();
    /// A source that is also cancelled when either token is.
    static CancelSource Linked(const CancelToken& first, const CancelToken& second);

    CancelToken Token() const { return _token; }
    bool IsCancelled() const { return _token.IsCancelled(); }
    /// The routines waiting on the token unwind, clean-up and all, before this returns.
    void Cancel();
    /// Becomes a new source and cancels the old one.
    void Renew();

private:
    CancelToken _token;
};

} // namespace engine
