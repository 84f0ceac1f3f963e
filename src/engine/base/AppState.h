#pragma once

#include <memory>

namespace engine {

namespace detail {
/// Has `*slot` destroyed and cleared when the application ends, later ones first.
void KeepUntilExit(void** slot, void (*destroy)(void*));
void DestroyAppState();
} // namespace detail

/// The running application's one `T`, made on first use. This takes the place of static variables: it survives scene
/// loads, and a second `Application` in the same process starts afresh, as after a restart.
template <class T>
T& AppState() {
    static void* instance = nullptr;
    if (!instance) {
        instance = new T();
        detail::KeepUntilExit(&instance, [](void* state) { delete static_cast<T*>(state); });
    }
    return *static_cast<T*>(instance);
}

} // namespace engine
