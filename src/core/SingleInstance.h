#pragma once

#include "core/Game.h"
#include "engine/base/AppState.h"

/// For components of which only the first one counts, for as long as it lives.
namespace game::SingleInstance {

/// False when there is none.
template <class T>
Ref<T>& Of() {
    return AppState<Ref<T>>();
}

/// Makes `component` the one. When the place is taken it destroys the component's object instead, and returns false.
template <class T>
bool Claim(T& component) {
    if (Of<T>()) {
        Destroy(component.GetObject());
        return false;
    }
    Of<T>() = component;
    return true;
}

} // namespace game::SingleInstance
