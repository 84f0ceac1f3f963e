/*
 * Works out a component's state from its own switch and that of its object.
 */
#include "engine/scene/Component.h"

#include "engine/scene/SceneGraph.h"

namespace engine {

void Component::SetEnabled(bool enabled) {
    // Before it has an object, only the flag changes.
    if (std::exchange(_enabled, enabled) != enabled && _object) SceneGraph::Get().Refresh(*this);
}

CancelToken Component::ActiveToken() const {
    if (!_object || _dying) return DestroyToken();
    auto& source = _object->_activeSource;
    // Made on first request and kept on the object, so its components share it.
    if (!source) source = std::make_unique<CancelSource>();
    return source->Token();
}

bool Component::WillRun() const {
    return _enabled && !_dying && _object->IsLive();
}

bool Component::OutlivesScenes() const {
    return _object && _object->OutlivesScenes();
}

} // namespace engine
