/*
 * Ties coroutines to the scheduler through the `Routine` state that promise, tasks and waits
 * share. Awaiting hands the wait to `Scheduler::Suspend`; once resumed, `await_resume` turns
 * cancellation or failure into an exception. When a coroutine ends, its promise's destructor marks
 * the state done and queues the awaiters, which run after the frame is gone.
 */
#include "engine/tasks/Task.h"

#include "engine/tasks/Scheduler.h"

namespace engine {

namespace detail {

Routine::~Routine() {
    // Only when the last holder lets go is it certain that nobody will await the failure.
    if (Failure && !FailureSeen) Guarded("a routine", [this] { Rethrow(); });
}

void Routine::Finish() {
    Done = true;
    for (const Ticket& awaiter : std::exchange(Awaiters, {})) Scheduler::Get().Queue(awaiter);
}

void Routine::FinishAndResume() {
    Finish();
    Scheduler::Get().RunQueued();
}

void Routine::Rethrow() {
    FailureSeen = true;
    if (Failure) std::rethrow_exception(Failure);
}

PromiseBase::PromiseBase(std::shared_ptr<Routine> state, const Tracked* owner)
    : State(std::move(state)), _owner(owner) {
    // A routine without a `Tracked` owner belongs to the scene.
    State->BelongsToProcess = owner && owner->OutlivesScenes();
}

PromiseBase::~PromiseBase() {
    // The coroutine does not suspend at its end, so its frame destroys itself and this runs after
    // the result or failure has been stored.
    State->Finish();
}

void PromiseBase::unhandled_exception() noexcept {
    State->Failure = std::current_exception();
    try {
        // Thrown again only to learn its type. A cancellation counts as seen, so it is not
        // reported, yet `Failure` still passes it to an awaiter.
        throw;
    } catch (const Cancelled&) {
        State->FailureSeen = true;
    } catch (...) {
    }
}

} // namespace detail

Wait::Wait(Kind kind, double amount, CancelToken token) : _kind(kind), _amount(amount), _token(std::move(token)) {}

Wait::Wait(std::function<bool()> condition, CancelToken token)
    : _kind(Kind::Condition), _token(std::move(token)), _condition(std::move(condition)) {}

Wait::Wait(std::shared_ptr<detail::Routine> awaited) : _kind(Kind::Routine), _awaited(std::move(awaited)) {}

Wait::Wait(Wait&&) noexcept = default;
Wait::~Wait() = default;

bool Wait::Suspend(detail::Routine& routine, std::coroutine_handle<> handle) {
    // Stays null when the awaited routine was done already and no suspension took place, hence the
    // null check in `await_resume`.
    _waiter = &routine;
    routine.Handle = handle;
    return Scheduler::Get().Suspend(*this, routine);
}

void Wait::await_resume() const {
    // The token is asked again for a routine that is resumed by other means while its cancellation is under way.
    if ((_waiter && _waiter->WaitCancelled) || _token.IsCancelled()) throw Cancelled{};
    if (_conditionFailure) std::rethrow_exception(_conditionFailure);
    if (_awaited) _awaited->Rethrow();
}

Wait NextFrame(CancelToken token) {
    return DelayFrames(1, std::move(token));
}

Wait DelayFrames(int frames, CancelToken token) {
    return {Wait::Kind::Frames, double(frames), std::move(token)};
}

Wait NextPhysicsStep(CancelToken token) {
    return {Wait::Kind::PhysicsStep, 0, std::move(token)};
}

Wait Delay(float seconds, CancelToken token) {
    return {Wait::Kind::Seconds, seconds, std::move(token)};
}

Wait DelayRealtime(float seconds, CancelToken token) {
    return {Wait::Kind::RealSeconds, seconds, std::move(token)};
}

Wait WaitUntil(std::function<bool()> condition, CancelToken token) {
    return {std::move(condition), std::move(token)};
}

namespace {

Task<> Race(Task<> runner, int position, CompletionSource<int> finish) {
    std::exception_ptr failure;
    try {
        co_await runner;
    } catch (...) {
        // The other has already decided the race, so this failure is left to end the routine and
        // be reported as unawaited.
        if (finish.GetTask().IsDone()) throw;
        // Carried out of the handler, so that the awaiters which `Fail` resumes do not run inside
        // it.
        failure = std::current_exception();
    }
    if (failure)
        finish.Fail(failure);
    else
        finish.Complete(position);
}

} // namespace

// Both racers share the state of `finish`, and its first ending counts. If both tasks are done
// already, the first racer finishes before the second starts, and the answer is 0.
Task<int> WhenAny(Task<> first, Task<> second) {
    const CompletionSource<int> finish;
    Race(std::move(first), 0, finish).Forget();
    Race(std::move(second), 1, finish).Forget();
    return finish.GetTask();
}

} // namespace engine
