/*
 * Turns scene names into build indices and passes requests to the one SceneGraph, which holds the
 * list, the active index and the pending request. Load only leaves an index there for the graph to
 * act on, while LoadNow has the graph load at once.
 */
#include "engine/scene/Scenes.h"

#include "engine/scene/SceneGraph.h"

namespace engine::Scenes {
namespace {

int IndexOf(std::string_view name) {
    // The list may hold a name twice, as Register does not check; the first one registered is then
    // found.
    const auto& scenes = SceneGraph::Get().SceneList;
    for (std::size_t i = 0; i < scenes.size(); ++i)
        if (scenes[i].Name == name) return int(i);
    throw std::invalid_argument(fmt::format("there is no scene \"{}\"", name));
}

} // namespace

void Register(std::string name, Builder build) {
    SceneGraph::Get().SceneList.push_back({std::move(name), std::move(build)});
}

void Load(std::string_view name) {
    Load(IndexOf(name));
}

void Load(int buildIndex) {
    auto& graph = SceneGraph::Get();
    if (buildIndex < 0 || buildIndex >= int(graph.SceneList.size()))
        throw std::invalid_argument(fmt::format("there is no scene {}", buildIndex));
    graph.RequestedScene = buildIndex;
}

// Takes the name by value, because a view could dangle by the time the routine resumes and looks
// it up.
Task<> LoadAsync(std::string name) {
    co_await OutliveScene();
    co_await LoadAsync(IndexOf(name));
}

Task<> LoadAsync(int buildIndex) {
    co_await OutliveScene();
    // The first wait puts the request into a fresh frame, and the second passes the end of that
    // frame, where the scene is replaced.
    co_await NextFrame();
    Load(buildIndex);
    co_await NextFrame();
}

void LoadNow(std::string_view name) {
    SceneGraph::Get().LoadScene(IndexOf(name));
}

int ActiveIndex() {
    return SceneGraph::Get().ActiveScene;
}

std::string ActiveName() {
    // The index is -1 before the first load and must not reach the list.
    return ActiveIndex() < 0 ? "" : SceneGraph::Get().SceneList[ActiveIndex()].Name;
}

bool LoadPending() {
    return SceneGraph::Get().RequestedScene >= 0;
}

bool LoadFailed() {
    return ActiveIndex() >= 0 && !SceneGraph::Get().HasScene();
}

Container& ActiveContainer() {
    return SceneGraph::Get().ActiveContainer();
}

Event<>& OnBetweenScenes() {
    return SceneGraph::Get().OnBetweenScenes;
}

Object& Create(std::string name, Vec2 position) {
    Object& object = SceneGraph::Get().CreateRoot(std::move(name));
    object.SetPosition(position);
    return object;
}

Object& Build(std::string name, const Object::Builder& build, const Ref<Object>& parent) {
    return SceneGraph::Get().Build(std::move(name), std::make_shared<const Object::Builder>(build), {.parent = parent});
}

std::vector<Ref<Object>> Roots() {
    return SceneGraph::Get().Roots();
}

} // namespace engine::Scenes
