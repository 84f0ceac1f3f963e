/*
 * Keeps the handlers in a shared list that is never changed: subscribing and unsubscribing build a
 * new list and swap it in, while a dispatch walks the one it took at its start. Handlers whose
 * subscriber has died are skipped, and dropped at the next subscription.
 */
#include "engine/base/Event.h"

#include "engine/base/Log.h"

#include <algorithm>

namespace engine {

void EventBase::Add(const Tracked* subscriber, std::shared_ptr<void> handler) {
    auto handlers = _handlers ? *_handlers : std::vector<Handler>();
    std::erase_if(handlers, [](const Handler& old) { return old.Lapsed(); });
    handlers.push_back({subscriber, std::move(handler)});
    _handlers = std::make_shared<const std::vector<Handler>>(std::move(handlers));
}

void EventBase::Unsubscribe(const Tracked& subscriber) {
    if (!_handlers) return;
    auto handlers = *_handlers;
    // A handler without a subscriber has id 0, which no tracked object gets, so it stays.
    std::erase_if(handlers, [&](const Handler& old) { return old.Subscriber.Id() == subscriber.InstanceId(); });
    _handlers = std::make_shared<const std::vector<Handler>>(std::move(handlers));
}

bool EventBase::HasSubscribers() const {
    return _handlers &&
           std::any_of(_handlers->begin(), _handlers->end(), [](const Handler& handler) { return !handler.Lapsed(); });
}

void EventBase::Dispatch(Invoker invoke, void* call) const {
    // A handler may destroy this event, so nothing of it is touched after the first call.
    const auto handlers = _handlers;
    if (!handlers) return;
    for (const Handler& handler : *handlers) {
        if (handler.Lapsed()) continue;
        // Keeps the subscriber's memory until its handler returns, even if that handler destroys
        // it.
        const Pin subscriber(handler.Subscriber.Get());
        Guarded("an event handler", [&] { invoke(handler.Function.get(), call); });
    }
}

} // namespace engine
