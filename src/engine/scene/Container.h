#pragma once

#include "engine/scene/Component.h"

#include <functional>
#include <typeinfo>
#include <vector>

namespace engine {

/// A service that the container calls every frame, in order of binding.
class ITickable {
public:
    virtual void Tick() = 0;

protected:
    ~ITickable() = default;
};

/// A scene's services, one of each. Installers bind them in any order; each is made when the scene has been built, or
/// earlier when another needs it, and is destroyed after the scene's objects.
///
///     container.Bind<ShopPresenter>([](Container& c) { return MakeOwned<ShopPresenter>(c.Resolve<ShopModel>()); });
class Container {
public:
    enum class Creation { Eager, Lazy };

    Container() = default;
    Container(const Container&) = delete;
    Container& operator=(const Container&) = delete;
    ~Container();

    /// Binds a `T` under its own type and each of `Interfaces`.
    template <class T, class... Interfaces, class Factory>
    void Bind(Factory make, Creation creation = Creation::Eager) {
        Add({.Types = {&typeid(T), &typeid(Interfaces)...},
             .Make = [make](Container& container) -> Owned<Tracked> { return make(container); },
             .Lazy = creation == Creation::Lazy});
    }
    /// Binds a component of the scene. It is injected before it is handed to anyone.
    template <class T>
    void BindInstance(T& component) {
        Add({.Types = {&typeid(T)}, .Instance = Ref<Tracked>(component)});
    }

    /// Throws when nothing is bound to `T`, or when services need each other in a ring.
    template <class T>
    T& Resolve() {
        return dynamic_cast<T&>(Resolve(typeid(T)));
    }
    template <class T>
    bool Has() const {
        return IndexOf(typeid(T)) >= 0;
    }

private:
    friend class SceneGraph;

    struct Binding {
        std::vector<const std::type_info*> Types;
        std::function<Owned<Tracked>(Container&)> Make;
        Ref<Tracked> Instance;
        ITickable* Tickable = nullptr;
        bool Lazy = false;
        bool BeingMade = false;
    };

    void Add(Binding binding);
    int IndexOf(const std::type_info& type) const;
    Tracked& Resolve(const std::type_info& type);
    void Inject(Component& component);
    void MakeEagerServices();
    void Tick();

    std::vector<Binding> _bindings;
    std::vector<Owned<Tracked>> _services;
};

} // namespace engine
