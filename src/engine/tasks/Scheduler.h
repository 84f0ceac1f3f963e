#pragma once

#include "engine/tasks/Task.h"

#include <deque>

namespace engine {

namespace detail {
struct CancelState {
    bool Cancelled = false;
    std::vector<Ticket> Waiting;
    std::vector<std::weak_ptr<CancelState>> Linked;
};
} // namespace detail

/// Resumes waiting routines. Not for the game.
class Scheduler {
public:
    static Scheduler& Get();

    /// Resumes the routines whose frame, time or condition has come, in the order in which they began to wait.
    void RunFrame() { Poll(_frameWaits); }
    void RunPhysicsStep() { Poll(_stepWaits); }

    enum class Closed { Nothing, Scene, Everything };
    /// Cancels those routines; until it is opened again, their waits throw `Cancelled` at once.
    void Close(Closed what);

    /// False when the routine is not to wait, because it is cancelled already.
    bool Suspend(Wait& wait, detail::Routine& routine);
    void Cancel(detail::CancelState& state);
    /// The awaiter of a routine that has just ended. It cannot be resumed from inside the ending routine's frame.
    void Queue(const detail::Ticket& ticket) { _ready.push_back(ticket); }
    void RunQueued();

private:
    struct Entry {
        detail::Ticket Ticket;
        /// Lies in the routine's frame, so it is there for as long as the ticket is not stale.
        Wait* Awaited;
        std::int64_t NotBefore;
        double Until;
    };

    void Poll(std::vector<Entry>& waits);
    bool IsDue(const Entry& entry) const;
    void Resume(const detail::Ticket& ticket, bool cancelled);
    bool IsClosedTo(const detail::Routine& routine) const;

    std::vector<Entry> _frameWaits;
    std::vector<Entry> _stepWaits;
    std::vector<Entry> _routineWaits;
    std::deque<detail::Ticket> _ready;
    std::uint64_t _lastSerial = 0;
    Closed _closed = Closed::Nothing;
};

} // namespace engine
