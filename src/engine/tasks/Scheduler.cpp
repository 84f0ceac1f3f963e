/*
 * Keeps the waits of suspended routines and resumes each when it is due, cancelled or its awaited
 * routine has ended. `Suspend` gives a wait a new serial and files its ticket, `Poll` tests the
 * frame and step lists, and `Resume` alone runs a routine again. One wait may have tickets in
 * several places, such as a list and a cancel token; the first one used makes the others stale, so
 * they can be left lying until a sweep.
 */
#include "engine/tasks/Scheduler.h"

#include "engine/base/AppState.h"
#include "engine/base/Clock.h"

namespace engine {
namespace {

using detail::Routine;
using detail::Ticket;

// Frame times are floats, so sixty frames of 1/60 s need not quite add up to a second.
constexpr double TIME_TOLERANCE = 1e-5;

// A ticket counts only while the routine is in the very wait it was made for: one with serial 7 is
// stale once the routine waits under 9. Serial 0 means not waiting and is never given out, as the
// counter is raised before use.
std::shared_ptr<Routine> StillWaiting(const Ticket& ticket) {
    auto routine = ticket.Waiter.lock();
    return routine && routine->WaitSerial == ticket.Serial ? routine : nullptr;
}

} // namespace

Scheduler& Scheduler::Get() {
    return AppState<Scheduler>();
}

bool Scheduler::IsClosedTo(const Routine& routine) const {
    return _closed == Closed::Everything || (_closed == Closed::Scene && !routine.BelongsToProcess);
}

bool Scheduler::Suspend(Wait& wait, Routine& routine) {
    routine.WaitCancelled = wait._token.IsCancelled() || IsClosedTo(routine);
    // False lets the coroutine go straight on into `await_resume`, which throws because of the
    // flag set above.
    if (routine.WaitCancelled) return false;

    routine.WaitSerial = ++_lastSerial;
    const Ticket ticket{routine.weak_from_this(), routine.WaitSerial};
    if (const auto& token = wait._token._state) {
        // Stale tickets are swept only when the list would have to grow, so a token that serves
        // many waits does not gather them without end.
        if (token->Waiting.size() == token->Waiting.capacity())
            std::erase_if(token->Waiting, [](const Ticket& old) { return !StillWaiting(old); });
        token->Waiting.push_back(ticket);
    }

    const Clock& clock = AppState<Clock>();
    Entry entry{ticket, &wait, clock.Frame + 1, 0};
    auto* list = &_frameWaits;
    switch (wait._kind) {
    // Zero or negative counts wait one frame; a wait for 3 begun in frame 10 is due in frame 13.
    case Wait::Kind::Frames: entry.NotBefore = clock.Frame + std::max(1, int(wait._amount)); break;
    case Wait::Kind::Seconds: entry.Until = clock.Now + wait._amount - TIME_TOLERANCE; break;
    case Wait::Kind::RealSeconds: entry.Until = clock.RealNow + wait._amount - TIME_TOLERANCE; break;
    case Wait::Kind::Condition: break;
    case Wait::Kind::PhysicsStep:
        entry.NotBefore = clock.Step + 1;
        list = &_stepWaits;
        break;
    case Wait::Kind::Routine:
        // The awaited routine queues this ticket when it finishes. The list chosen below is never
        // polled; it lets `Close` find the routine.
        wait._awaited->Awaiters.push_back(ticket);
        list = &_routineWaits;
        if (list->size() == list->capacity())
            std::erase_if(*list, [](const Entry& old) { return !StillWaiting(old.Ticket); });
        break;
    }
    list->push_back(std::move(entry));
    return true;
}

bool Scheduler::IsDue(const Entry& entry) const {
    const Clock& clock = AppState<Clock>();
    Wait& wait = *entry.Awaited;
    if ((wait._kind == Wait::Kind::PhysicsStep ? clock.Step : clock.Frame) < entry.NotBefore) return false;
    // Written so that a wait for a time that is not a number ends.
    if (wait._kind == Wait::Kind::Seconds) return !(clock.Now < entry.Until);
    if (wait._kind == Wait::Kind::RealSeconds) return !(clock.RealNow < entry.Until);
    if (wait._kind != Wait::Kind::Condition) return true;
    // A condition that throws ends the wait, and its exception is kept for `await_resume` to throw
    // inside the routine instead of through the polling loop.
    try {
        return wait._condition();
    } catch (...) {
        wait._conditionFailure = std::current_exception();
        return true;
    }
}

void Scheduler::Poll(std::vector<Entry>& waits) {
    RunQueued();
    // Resumed routines append to the list, so it is walked by index and swept afterwards.
    for (std::size_t i = 0, count = waits.size(); i < count; ++i) {
        // Copied, because a resumed routine may append to the list and move its storage.
        const Entry entry = waits[i];
        const auto routine = StillWaiting(entry.Ticket);
        if (!routine || (AppState<Clock>().GamePaused && !routine->BelongsToProcess)) continue;
        if (IsDue(entry)) Resume(entry.Ticket, false);
    }
    std::erase_if(waits, [](const Entry& entry) { return !StillWaiting(entry.Ticket); });
}

void Scheduler::Resume(const Ticket& ticket, bool cancelled) {
    const auto routine = StillWaiting(ticket);
    if (!routine) return;
    // Cleared before resuming: the routine may begin its next wait before `resume` returns, and
    // clearing afterwards would wipe that wait's serial.
    routine->WaitSerial = 0;
    routine->WaitCancelled = cancelled;
    routine->Handle.resume();
    // If the routine ended, its frame is gone by now and its awaiters can run.
    RunQueued();
}

void Scheduler::RunQueued() {
    while (!_ready.empty()) {
        const Ticket ticket = std::move(_ready.front());
        _ready.pop_front();
        Resume(ticket, false);
    }
}

void Scheduler::Cancel(detail::CancelState& state) {
    // The flag goes up before anything is resumed, so new waits on this token are refused, and
    // tokens linked in a circle do not recurse for ever.
    if (std::exchange(state.Cancelled, true)) return;
    const auto waiting = std::exchange(state.Waiting, {});
    const auto linked = std::exchange(state.Linked, {});
    for (const Ticket& ticket : waiting) Resume(ticket, true);
    for (const auto& link : linked)
        if (const auto other = link.lock()) Cancel(*other);
}

void Scheduler::Close(Closed what) {
    // Set first, so that a routine which catches `Cancelled` and waits again is refused at once.
    // With `Nothing` the loop below resumes no one.
    _closed = what;
    // Routines that wait for others come last: most of them unwind with what they await, from the inside out.
    for (const auto* list : {&_stepWaits, &_frameWaits, &_routineWaits})
        for (const Entry& entry : std::vector<Entry>(*list))
            if (const auto routine = StillWaiting(entry.Ticket); routine && IsClosedTo(*routine))
                Resume(entry.Ticket, true);
}

} // namespace engine
