#pragma once

#include "engine/base/Event.h"
#include "engine/scene/Object.h"
#include "engine/tasks/Task.h"

namespace engine {

namespace Scenes {

/// Makes the scene's objects with `Create` and binds its services. Then the services are made and all components
/// injected, and only then does anything awake.
using Builder = std::function<void(Container&)>;
/// Build indices count from 0 in order of registration.
void Register(std::string name, Builder build);

/// Replaces the scene at the end of this frame. Of several requests in a frame the last counts. Throws for an unknown
/// scene.
void Load(std::string_view name);
void Load(int buildIndex);
/// Asks for the load in the next frame, and ends when it is done.
Task<> LoadAsync(std::string name);
Task<> LoadAsync(int buildIndex);
/// Replaces the scene at once, outside a frame, and lets a fault in building it through: for start-up and for tests.
void LoadNow(std::string_view name);

/// -1 before the first load.
int ActiveIndex();
std::string ActiveName();
bool LoadPending();
/// The last scene could not be built, and there is none.
bool LoadFailed();
Container& ActiveContainer();
/// Raised between the unloading of a scene and the building of the next.
Event<>& OnBetweenScenes();

/// A new root object of the scene.
Object& Create(std::string name, Vec2 position = {0, 0});
/// Makes an object in a running scene, with no callback until `build` has finished.
Object& Build(std::string name, const Object::Builder& build, const Ref<Object>& parent = nullptr);

/// In order of creation, those that outlive scenes included.
std::vector<Ref<Object>> Roots();

/// All components of a type, depth first from each root in turn.
template <class T>
std::vector<Ref<T>> FindAll(bool includeInactive = false) {
    std::vector<Ref<T>> all;
    for (const auto& root : Roots())
        for (auto& found : root->GetAllInChildren<T>(includeInactive)) all.push_back(found);
    return all;
}
template <class T>
Ref<T> Find(bool includeInactive = false) {
    for (const auto& root : Roots())
        if (auto found = root->GetInChildren<T>(includeInactive)) return found;
    return nullptr;
}

} // namespace Scenes

} // namespace engine
