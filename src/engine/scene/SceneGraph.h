/*
 * Owns the object tree, the loaded scene's container and the templates, and offers the calls that
 * drive them through a frame. Ownership lies with the roots, each object's children and the
 * template entries; the work lists hold only references, which may turn false while they wait.
 * Work that cannot be done at once sits in those lists until the matching Run call or the end of a
 * build.
 */
#pragma once

#include "engine/scene/Container.h"
#include "engine/scene/Resources.h"
#include "engine/scene/Scenes.h"

#include <map>

namespace engine {

/// Owns every object, and calls the components' callbacks. Not for the game.
class SceneGraph {
public:
    static SceneGraph& Get();

    Object& CreateRoot(std::string name);
    /// Makes an object, holding back all callbacks until the outermost build is over.
    Object& Build(std::string name, std::shared_ptr<const Object::Builder> build, const Spawn& spawn);
    Object& Instantiate(const Object& original, const Spawn& spawn);
    void Reparent(Object& object, Object* parent);
    std::vector<Ref<Object>> Roots() const;

    /// Starts and stops the components on and below the object, as its activity now asks.
    void Refresh(Object& object);
    void Refresh(Component& component);
    void Inject(Component& component);

    void QueueDestruction(Object& object);
    void QueueDestruction(Component& component) { _doomedComponents.emplace_back(component); }

    void RunStarts();
    void RunUpdates();
    void RunLateUpdates();
    void RunDestructions();
    void AnnouncePause(bool paused);

    void LoadScene(int index);
    void LoadRequestedScene();
    /// Unloads the scene, then destroys what outlives scenes.
    void ShutDown();

    void RegisterTemplate(std::string path, Object::Builder build);
    Ref<Object> LoadTemplate(std::string_view path);
    std::vector<std::string> TemplatePaths(std::string_view prefix) const;

    bool HasScene() const { return _container != nullptr; }
    Container& ActiveContainer();

    struct SceneEntry {
        std::string Name;
        Scenes::Builder Build;
    };
    std::vector<SceneEntry> SceneList;
    int ActiveScene = -1;
    // An index into SceneList, or -1 when no load is waiting; LoadRequestedScene sets it back.
    int RequestedScene = -1;
    Event<> OnBetweenScenes;

private:
    using Components = std::vector<Ref<Component>>;
    struct TemplateEntry {
        std::shared_ptr<const Object::Builder> Build;
        // Empty until the path is first loaded; then kept, so that later loads return the same
        // object.
        Owned<Object> Dormant;
    };

    static Components ComponentsBelow(Object& object);
    static bool IsHeld(const Component& component);
    template <class Callback>
    static void Call(Component& component, const char* callbackName, Callback callback);

    void Synchronize(const Components& components);
    void Enable(Component& component);
    void FinishBuilding();
    void DestroyNow(const std::vector<Ref<Object>>& objects);
    void DestroyNow(const Components& components);
    Owned<Object> Detach(Object& object);
    void UnloadScene();

    std::vector<Owned<Object>> _roots;
    std::unique_ptr<Container> _container;
    // The transparent comparison lets a string_view be looked up without making a string.
    std::map<std::string, TemplateEntry, std::less<>> _templates;

    // How many builds are open inside one another; while it is above 0, refreshed objects wait in
    // _awaitingRefresh.
    int _buildDepth = 0;
    std::vector<Ref<Object>> _awaitingRefresh;
    // Enabled but not yet started; components held by a pause wait here across frames.
    Components _unstarted;
    // Can hold components that were switched off since the last sweep, so its users check
    // _running.
    Components _updating;
    std::vector<Ref<Object>> _doomedObjects;
    Components _doomedComponents;
};

} // namespace engine
