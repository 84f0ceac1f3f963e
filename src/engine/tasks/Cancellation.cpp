/*
 * Lets a source cancel the waits that hold its token, through a state that both share. The
 * Scheduler carries out the cancelling.
 */
#include "engine/tasks/Cancellation.h"

#include "engine/tasks/Scheduler.h"

namespace engine {

bool CancelToken::IsCancelled() const {
    return _state && _state->Cancelled;
}

void CancelToken::ThrowIfCancelled() const {
    if (IsCancelled()) throw Cancelled{};
}

CancelSource::CancelSource() {
    _token._state = std::make_shared<detail::CancelState>();
}

CancelSource CancelSource::Linked(const CancelToken& first, const CancelToken& second) {
    CancelSource source;
    for (const auto& parent : {first._state, second._state}) {
        if (!parent) continue;
        // A parent cancelled earlier will not pass that on again, so its flag is taken over now.
        source._token._state->Cancelled |= parent->Cancelled;
        // Drops links to sources that are gone, or a long-lived parent would gather them.
        std::erase_if(parent->Linked, [](const auto& link) { return link.expired(); });
        parent->Linked.push_back(source._token._state);
    }
    return source;
}

void CancelSource::Cancel() {
    // An unwinding routine may replace or destroy this source.
    if (const auto state = _token._state) Scheduler::Get().Cancel(*state);
}

void CancelSource::Renew() {
    // The new state is in place before the old one is cancelled, so unwinding routines already see
    // the renewed source.
    std::exchange(*this, CancelSource()).Cancel();
}

} // namespace engine
