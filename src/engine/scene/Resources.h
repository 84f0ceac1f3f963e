#pragma once

#include "engine/scene/Object.h"
#include "engine/tasks/Task.h"

#include <optional>

namespace engine {

/// Templates by path. A template is a builder function; loading it gives a dormant object that the function built,
/// which is in no scene, never awakes, is not injected and lasts as long as the application. Its components can be read
/// and referred to like any others (an ammunition type is one), and `Instantiate` runs the function again for a live
/// copy. So a builder may refer to other templates, but not to the scene.
namespace Resources {

/// The object is named after the path's last segment, unless the builder renames it.
void Register(std::string path, Object::Builder build);
/// The sorted paths that begin with `prefix`.
std::vector<std::string> List(std::string_view prefix = "");

/// False when nothing is registered under the path.
Ref<Object> LoadObject(std::string_view path);
template <class T>
Ref<T> Load(std::string_view path) {
    const auto object = LoadObject(path);
    return object ? object->Get<T>() : nullptr;
}
/// Takes a frame.
template <class T>
Task<Ref<T>> LoadAsync(std::string path) {
    co_await NextFrame();
    co_return Load<T>(path);
}

} // namespace Resources

struct Spawn {
    /// In the world. Without one, the copy keeps the local position that its builder gave it.
    std::optional<Vec2> position;
    Ref<Object> parent;
    /// False: the copy starts switched off, and awakes when it is first activated.
    bool active = true;
};

/// A new object built like `original`, which is a template or a copy of one, and named like it with "(Clone)" added.
/// It has been injected, awoken and enabled when this returns, unless a scene or another template is being built.
Object& Instantiate(const Object& original, const Spawn& spawn = {});

template <std::derived_from<Component> T>
T& Instantiate(const T& original, const Spawn& spawn = {}) {
    return *Instantiate(original.GetObject(), spawn).template Get<T>();
}

} // namespace engine
