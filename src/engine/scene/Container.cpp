/*
 * Makes a scene's services on demand and keeps them alive. A binding only records how to make a
 * service; the first Resolve runs its factory, which may resolve further services, so each lands
 * in _services after the ones its factory asked for. Destruction follows that order backwards,
 * while ticking follows the order of binding.
 */
#include "engine/scene/Container.h"

#include "engine/tasks/Task.h"

#include <cxxabi.h>

#include <cstdlib>

namespace engine {
namespace {

std::string NameOf(const std::type_info& type) {
    const std::unique_ptr<char, decltype(&std::free)> name(abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr),
                                                           &std::free);
    return name ? name.get() : type.name();
}

} // namespace

// A vector does not promise the order in which it destroys its elements, so they are popped one by
// one.
Container::~Container() {
    while (!_services.empty()) _services.pop_back();
}

void Container::Add(Binding binding) {
    for (const auto* type : binding.Types)
        if (IndexOf(*type) >= 0) throw std::logic_error(fmt::format("{} is bound twice", NameOf(*type)));
    _bindings.push_back(std::move(binding));
}

int Container::IndexOf(const std::type_info& type) const {
    for (std::size_t i = 0; i < _bindings.size(); ++i)
        for (const auto* bound : _bindings[i].Types)
            if (*bound == type) return int(i);
    return -1;
}

Tracked& Container::Resolve(const std::type_info& type) {
    const int index = IndexOf(type);
    if (index < 0) throw std::logic_error(fmt::format("nothing is bound to {}", NameOf(type)));
    Binding& binding = _bindings[index];
    if (binding.Make && !binding.Instance) {
        // If A's factory resolves B and B's resolves A, the second call for A finds the flag set
        // and throws instead of recursing without end.
        if (std::exchange(binding.BeingMade, true))
            throw std::logic_error(fmt::format("{} is needed to make itself", NameOf(type)));
        const Finally done([&] { binding.BeingMade = false; });
        auto service = binding.Make(*this);
        binding.Instance = *service;
        binding.Tickable = dynamic_cast<ITickable*>(service.get());
        _services.push_back(std::move(service));
    }
    if (const auto component = binding.Instance.As<Component>()) Inject(*component);
    return *binding.Instance;
}

void Container::Inject(Component& component) {
    // The flag is set first, so components that resolve each other in a ring are injected once
    // each.
    if (!std::exchange(component._injected, true)) component.Inject(*this);
}

void Container::MakeEagerServices() {
    for (const Binding& binding : _bindings)
        if (!binding.Lazy) Resolve(*binding.Types.front());
}

void Container::Tick() {
    for (const Binding& binding : _bindings)
        if (binding.Tickable) Guarded("a service's tick", [&] { binding.Tickable->Tick(); });
}

} // namespace engine
