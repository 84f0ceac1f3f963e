#pragma once

#include "engine/base/Ref.h"

#include <functional>
#include <memory>
#include <vector>

namespace engine {

/// The part of an event that does not depend on its arguments.
class EventBase {
public:
    /// Removes every handler of this subscriber.
    void Unsubscribe(const Tracked& subscriber);
    void Clear() { _handlers.reset(); }
    bool HasSubscribers() const;

protected:
    using Invoker = void (*)(void* handler, void* call);
    void Add(const Tracked* subscriber, std::shared_ptr<void> handler);
    void Dispatch(Invoker invoke, void* call) const;

private:
    struct Handler {
        Ref<const Tracked> Subscriber;
        std::shared_ptr<void> Function;
        bool Lapsed() const { return Subscriber.Id() != 0 && !Subscriber; }
    };
    // Replaced and never changed, so that raising can hold on to the list as it stood.
    std::shared_ptr<const std::vector<Handler>> _handlers;
};

/// A list of handlers, called in order of subscription. Raising uses the subscribers as they stood when it began. A
/// subscription ends with its subscriber, so a handler may capture that subscriber's `this`; whatever else it captures
/// should be a `Ref`. A handler that throws is logged, and the others still run.
template <class... Args>
class Event : public EventBase {
public:
    using Function = std::function<void(Args...)>;

    void Subscribe(const Tracked& subscriber, Function handler) {
        Add(&subscriber, std::make_shared<Function>(std::move(handler)));
    }
    /// A method that is a routine is started and forgotten.
    template <class T, class Method>
        requires std::is_member_function_pointer_v<Method>
    void Subscribe(T& subscriber, Method method) {
        Subscribe(subscriber, Function([&subscriber, method](Args... args) { (void)(subscriber.*method)(args...); }));
    }
    /// For a handler that captures nothing that could die before the event does.
    void Subscribe(Function handler) { Add(nullptr, std::make_shared<Function>(std::move(handler))); }

    /// Makes this the only handler: how a button is wired anew.
    template <class T, class Handler>
    void Rebind(T& subscriber, Handler handler) {
        Clear();
        Subscribe(subscriber, std::move(handler));
    }

    void Raise(Args... args) const {
        auto call = [&](void* handler) { (*static_cast<Function*>(handler))(args...); };
        Dispatch([](void* handler, void* c) { (*static_cast<decltype(call)*>(c))(handler); }, &call);
    }
};

} // namespace engine
