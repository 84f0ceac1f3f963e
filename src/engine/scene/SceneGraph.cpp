/*
 * Runs the life of scenes, objects and components. Building raises _buildDepth, and while it is
 * above zero refreshed objects only queue up; when the outermost build ends, FinishBuilding
 * injects everything queued and Synchronize then awakes and enables it. Outside a build, a refresh
 * goes to Synchronize at once. Enabling puts components on the lists that the start, update and
 * late update passes walk, and destruction is queued until RunDestructions. Callbacks can add,
 * switch off or doom objects at any point, so the passes hold references and check them before
 * use.
 */
#include "engine/scene/SceneGraph.h"

#include "engine/base/AppState.h"
#include "engine/base/Clock.h"
#include "engine/tasks/Scheduler.h"

namespace engine {

SceneGraph& SceneGraph::Get() {
    return AppState<SceneGraph>();
}

template <class Callback>
void SceneGraph::Call(Component& component, const char* callbackName, Callback callback) {
    // A throwing callback is logged and swallowed, so the rest of the pass goes on.
    try {
        callback();
    } catch (...) {
        Log::CurrentException(fmt::format("{} of {}", callbackName, component._object->Path()));
    }
}

SceneGraph::Components SceneGraph::ComponentsBelow(Object& object) {
    Components all;
    object.ForEach(
        [&](Object& each) {
            for (const auto& component : each._components) all.emplace_back(*component);
        },
        true);
    return all;
}

bool SceneGraph::IsHeld(const Component& component) {
    return AppState<Clock>().GamePaused && !component.OutlivesScenes();
}

Object& SceneGraph::CreateRoot(std::string name) {
    Object& root = *_roots.emplace_back(new Object(std::move(name)));
    Refresh(root);
    return root;
}

std::vector<Ref<Object>> SceneGraph::Roots() const {
    std::vector<Ref<Object>> roots;
    roots.reserve(_roots.size());
    for (const auto& root : _roots) roots.emplace_back(*root);
    return roots;
}

Owned<Object> SceneGraph::Detach(Object& object) {
    auto& siblings = object._parent ? object._parent->_children : _roots;
    const auto place =
        std::find_if(siblings.begin(), siblings.end(), [&](auto& each) { return each.get() == &object; });
    // A template's root is in no parent's list and not among the roots, so the search fails for
    // it.
    if (place == siblings.end()) throw std::logic_error("a template cannot be moved");
    auto owned = std::move(*place);
    siblings.erase(place);
    object._parent = nullptr;
    return owned;
}

void SceneGraph::Reparent(Object& object, Object* parent) {
    // Checked before anything is detached, so a refused move leaves the tree as it was.
    for (const Object* above = parent; above; above = above->_parent)
        if (above == &object) throw std::logic_error("an object cannot be put below itself");
    auto owned = Detach(object);
    (parent ? parent->_children : _roots).push_back(std::move(owned));
    object._parent = parent;
}

Object& SceneGraph::Build(std::string name, std::shared_ptr<const Object::Builder> build, const Spawn& spawn) {
    Object& object = spawn.parent ? spawn.parent->AddChild(std::move(name)) : CreateRoot(std::move(name));
    object._builder = std::move(build);
    ++_buildDepth;
    const Finally finish([this] { FinishBuilding(); });
    Refresh(object);
    try {
        (*object._builder)(object);
    } catch (...) {
        // Switched off so that nothing on it awakes when the build ends, since it lives on until
        // the next RunDestructions.
        object._activeSelf = false;
        QueueDestruction(object);
        throw;
    }
    if (spawn.position) object.SetPosition(*spawn.position);
    // Set directly instead of through SetActive: the build is still open, so nothing has awoken
    // yet and there is nothing to stop.
    if (!spawn.active) object._activeSelf = false;
    return object;
}

Object& SceneGraph::Instantiate(const Object& original, const Spawn& spawn) {
    if (!original._builder) throw std::logic_error(fmt::format("{} was not made from a template", original.Path()));
    // Opens a build around the one in Build, so that callbacks see the final name. From depth 0 it
    // goes to 1 here and 2 in Build; Build's end only lowers it to 1, and the callbacks run when
    // this method returns, after the renaming.
    ++_buildDepth;
    const Finally finish([this] { FinishBuilding(); });
    Object& copy = Build(original.Name, original._builder, spawn);
    copy.Name = original.Name + "(Clone)";
    return copy;
}

void SceneGraph::FinishBuilding() {
    if (_buildDepth > 1) {
        --_buildDepth;
        return;
    }
    // Injection still counts as building, and may build more.
    Components built;
    // Walked by index, since injection may build objects that join the list; the list and the
    // depth are reset only after the last of them.
    for (std::size_t i = 0; i < _awaitingRefresh.size(); ++i) {
        const Ref<Object> object = _awaitingRefresh[i];
        if (!object) continue;
        object->_awaitsRefresh = false;
        for (const auto& component : ComponentsBelow(*object)) {
            Inject(*component);
            built.push_back(component);
        }
    }
    _awaitingRefresh.clear();
    _buildDepth = 0;
    Synchronize(built);
}

void SceneGraph::Inject(Component& component) {
    if (_container) Call(component, "the injection", [&] { _container->Inject(component); });
}

void SceneGraph::Refresh(Object& object) {
    if (object.Root()._isTemplate) return;
    if (_buildDepth == 0) return Synchronize(ComponentsBelow(object));
    // An ancestor in the queue brings this object along through ComponentsBelow, so queuing it too
    // would handle it twice.
    for (const Object* above = &object; above; above = above->_parent)
        if (above->_awaitsRefresh) return;
    object._awaitsRefresh = true;
    _awaitingRefresh.emplace_back(object);
}

void SceneGraph::Refresh(Component& component) {
    if (_buildDepth > 0 || component._object->Root()._isTemplate) return Refresh(*component._object);
    Inject(component);
    Synchronize({component});
}

// Any callback may switch anything on or off again, so each pass asks afresh of each component.
void SceneGraph::Synchronize(const Components& components) {
    // Works in four passes, so that within a batch the BeforeDisable calls come before the first
    // OnDisable, and the Awake calls before the first OnEnable.
    for (const auto& each : components) {
        if (!each || !each->_running || each->WillRun()) continue;
        each->_stopping = true;
        Call(*each, "BeforeDisable", [&] { each->BeforeDisable(); });
    }
    for (const auto& each : components) {
        // Clearing the mark here keeps OnDisable from running twice when a component is listed
        // twice or a callback synchronizes it again.
        if (!each || !std::exchange(each->_stopping, false)) continue;
        each->_running = false;
        Call(*each, "OnDisable", [&] { each->OnDisable(); });
    }
    for (const auto& each : components) {
        if (!each || each->_awake || each->_dying || !each->_object->IsLive()) continue;
        each->_awake = true;
        Call(*each, "Awake", [&] { each->Awake(); });
    }
    for (const auto& each : components)
        if (each && each->_awake && !each->_running && each->WillRun()) Enable(*each);
}

void SceneGraph::Enable(Component& component) {
    component._running = true;
    // A component switched off and on before its Start is listed twice; RunStarts skips the second
    // entry because _started is set by then.
    if (!component._started) _unstarted.emplace_back(component);
    // A component that is switched off stays listed until RunLateUpdates sweeps, and _listed keeps
    // a quick return from adding it twice.
    if (!component._listed && (component._updates || component._lateUpdates)) {
        component._listed = true;
        _updating.emplace_back(component);
    }
    Call(component, "OnEnable", [&] { component.OnEnable(); });
}

void SceneGraph::RunStarts() {
    Components held;
    // The size is read anew each time, so components enabled by a Start are started in this same
    // pass.
    for (std::size_t i = 0; i < _unstarted.size(); ++i) {
        Component* component = _unstarted[i].Get();
        if (!component || !component->_running || component->_started) continue;
        if (IsHeld(*component)) {
            held.emplace_back(component);
            continue;
        }
        component->_started = true;
        Call(*component, "Start", [&] { component->Start(); });
    }
    _unstarted = std::move(held);
}

void SceneGraph::RunUpdates() {
    // The count is taken beforehand, so what is enabled during the pass waits for the next one.
    for (std::size_t i = 0, count = _updating.size(); i < count; ++i) {
        Component* component = _updating[i].Get();
        if (component && component->_updates && component->_running && component->_started && !IsHeld(*component))
            Call(*component, "Update", [&] { component->Update(); });
    }
    if (_container && !AppState<Clock>().GamePaused) _container->Tick();
}

void SceneGraph::RunLateUpdates() {
    // Gives components enabled during the updates their Start before their first LateUpdate.
    RunStarts();
    for (std::size_t i = 0, count = _updating.size(); i < count; ++i) {
        Component* component = _updating[i].Get();
        if (component && component->_lateUpdates && component->_running && component->_started && !IsHeld(*component))
            Call(*component, "LateUpdate", [&] { component->LateUpdate(); });
    }
    std::erase_if(_updating, [](const Ref<Component>& each) {
        if (!each) return true;
        each->_listed = each->_running && (each->_updates || each->_lateUpdates);
        return !each->_listed;
    });
}

void SceneGraph::AnnouncePause(bool paused) {
    for (const auto& root : Roots())
        for (const auto& each : ComponentsBelow(*root))
            if (each->_running) Call(*each, "OnApplicationPause", [&] { each->OnApplicationPause(paused); });
}

void SceneGraph::QueueDestruction(Object& object) {
    if (object._isTemplate) throw std::logic_error("a template cannot be destroyed");
    _doomedObjects.emplace_back(object);
}

void SceneGraph::RunDestructions() {
    // Callbacks may doom more, so this goes on until both queues are empty; each batch is taken
    // out of its queue before it is worked on.
    while (!_doomedObjects.empty() || !_doomedComponents.empty()) {
        const auto components = std::exchange(_doomedComponents, {});
        DestroyNow(components);
        for (const auto& each : components)
            if (each) std::erase_if(each->_object->_components, [&](auto& owned) { return owned.get() == each.Get(); });
        DestroyNow(std::exchange(_doomedObjects, {}));
    }
}

void SceneGraph::DestroyNow(const Components& components) {
    for (const auto& each : components)
        if (each) each->_dying = true;
    Synchronize(components);
    for (const auto& each : components)
        if (each) each->CancelDestroyToken();
    // Only what has awoken gets OnDestroy. Clearing the flag keeps it to one call for a component
    // gathered twice, as happens when an object is queued along with its ancestor.
    for (const auto& each : components)
        if (each && std::exchange(each->_awake, false)) Call(*each, "OnDestroy", [&] { each->OnDestroy(); });
}

void SceneGraph::DestroyNow(const std::vector<Ref<Object>>& objects) {
    Components components;
    for (const auto& object : objects) {
        if (!object || std::exchange(object->_dying, true)) continue;
        const auto below = ComponentsBelow(*object);
        components.insert(components.end(), below.begin(), below.end());
    }
    for (const auto& object : objects)
        if (object) object->CancelTokensBelow(true);
    DestroyNow(components);
    for (const auto& object : objects) {
        if (!object) continue;
        // Held until the whole tree is dead, so that no destructor finds half of it.
        const auto owned = Detach(*object);
        owned->EndLifeBelow();
    }
}

void SceneGraph::UnloadScene() {
    Scheduler::Get().Close(Scheduler::Closed::Scene);
    // Destruction callbacks may make objects, which go as well.
    for (bool more = true; more;) {
        for (const auto& root : _roots)
            if (!root->_persistent) QueueDestruction(*root);
        more = !_doomedObjects.empty();
        RunDestructions();
    }
    // Dropped last, so that destruction callbacks can still reach the services.
    _container.reset();
}

void SceneGraph::LoadScene(int index) {
    UnloadScene();
    Scheduler::Get().Close(Scheduler::Closed::Nothing);
    ActiveScene = index;
    OnBetweenScenes.Raise();

    _container = std::make_unique<Container>();
    // Holds the whole scene in one build, so that nothing in it awakes before the eager services
    // are made.
    ++_buildDepth;
    try {
        SceneList[index].Build(*_container);
        _container->MakeEagerServices();
    } catch (...) {
        // Half a scene must not wake up.
        _buildDepth = 0;
        // A surviving object that kept its mark would be passed over by later Refresh calls.
        for (const auto& object : std::exchange(_awaitingRefresh, {}))
            if (object) object->_awaitsRefresh = false;
        UnloadScene();
        Scheduler::Get().Close(Scheduler::Closed::Nothing);
        throw;
    }
    FinishBuilding();
}

void SceneGraph::LoadRequestedScene() {
    // The request is cleared before the load starts, so a failed scene is not tried again and a
    // request made during the load stands.
    if (RequestedScene >= 0) Guarded("loading a scene", [this] { LoadScene(std::exchange(RequestedScene, -1)); });
}

void SceneGraph::ShutDown() {
    Scheduler::Get().Close(Scheduler::Closed::Everything);
    UnloadScene();
    // The first unload spares persistent roots; without their mark the second takes them too.
    for (const auto& root : _roots) root->_persistent = false;
    UnloadScene();
    _templates.clear();
}

Container& SceneGraph::ActiveContainer() {
    if (!_container) throw std::logic_error("no scene is loaded");
    return *_container;
}

void SceneGraph::RegisterTemplate(std::string path, Object::Builder build) {
    _templates[std::move(path)] = {std::make_shared<const Object::Builder>(std::move(build)), nullptr};
}

Ref<Object> SceneGraph::LoadTemplate(std::string_view path) {
    const auto found = _templates.find(path);
    if (found == _templates.end()) return nullptr;
    TemplateEntry& entry = found->second;
    if (!entry.Dormant) {
        // For "weapons/bow" the name is "bow"; without a slash rfind gives npos, which plus 1
        // wraps to 0 and takes the whole path.
        Owned<Object> object(new Object(std::string(path.substr(path.rfind('/') + 1))));
        // Set before the builder runs, because Refresh passes over objects under a template and so
        // keeps them from being injected or awoken.
        object->_isTemplate = true;
        object->_builder = entry.Build;
        (*entry.Build)(*object);
        entry.Dormant = std::move(object);
    }
    return *entry.Dormant;
}

std::vector<std::string> SceneGraph::TemplatePaths(std::string_view prefix) const {
    std::vector<std::string> paths;
    for (const auto& entry : _templates)
        if (entry.first.starts_with(prefix)) paths.push_back(entry.first);
    return paths;
}

} // namespace engine
