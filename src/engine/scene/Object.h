#pragma once

#include "engine/scene/Component.h"

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

/// A physics layer, from `Physics::LayerNamed`.
using Layer = int;

/// What has a say in where an object goes: its body.
class Mover {
public:
    /// How much of this step can be taken.
    virtual Vec2 Sweep(Vec2 step) = 0;
    virtual void Teleported() = 0;

protected:
    ~Mover() = default;
};

/// A named place in the scene's tree that carries components.
class Object final : public Tracked {
public:
    using Builder = std::function<void(Object&)>;

    std::string Name;
    std::string Tag;

    ~Object() override;

    Object& AddChild(std::string name, Vec2 localPosition = {0, 0});
    Ref<Object> Parent() const { return _parent; }
    /// Makes this the last child of `parent`, or a root.
    void SetParent(const Ref<Object>& parent, bool keepWorldPosition = true);
    std::size_t ChildCount() const { return _children.size(); }
    Object& Child(std::size_t index) const { return *_children.at(index); }
    std::vector<Ref<Object>> Children() const;
    /// The names from the root down to this, joined with "/".
    std::string Path() const;
    /// Calls `visit` for this and all below it, depth first. `visit` must not move objects within the tree.
    void ForEach(const std::function<void(Object&)>& visit, bool includeInactive = false);

    /// Awakes, enables or disables what is concerned before it returns.
    void SetActive(bool active);
    bool ActiveSelf() const { return _activeSelf; }
    bool ActiveInHierarchy() const { return _activeSelf && (!_parent || _parent->ActiveInHierarchy()); }
    /// Makes this a root that scene loads leave alone.
    void KeepAcrossScenes();
    bool OutlivesScenes() const override;

    template <class T, class... Args>
    T& Add(Args&&... args) {
        return static_cast<T&>(Attach(MakeOwned<T>(std::forward<Args>(args)...)));
    }
    /// The first component that is a `T`, which may be an interface; false when there is none.
    template <class T>
    Ref<T> Get() const {
        for (const auto& component : _components)
            if (auto* found = dynamic_cast<T*>(component.get())) return Ref<T>(found, *component);
        return nullptr;
    }
    template <class T>
    std::vector<Ref<T>> GetAll() const {
        std::vector<Ref<T>> all;
        for (const auto& component : _components)
            if (auto* found = dynamic_cast<T*>(component.get())) all.emplace_back(found, *component);
        return all;
    }
    /// Searches this object and all below it, depth first.
    template <class T>
    std::vector<Ref<T>> GetAllInChildren(bool includeInactive = false) {
        std::vector<Ref<T>> all;
        ForEach(
            [&](Object& object) {
                for (auto& found : object.GetAll<T>()) all.push_back(found);
            },
            includeInactive);
        return all;
    }
    template <class T>
    Ref<T> GetInChildren(bool includeInactive = false) {
        const auto all = GetAllInChildren<T>(includeInactive);
        return all.empty() ? nullptr : all.front();
    }
    /// Searches this object and those above it.
    template <class T>
    Ref<T> GetInParent() const {
        const auto found = Get<T>();
        return found || !_parent ? found : _parent->GetInParent<T>();
    }

    Vec2 Position() const { return WorldMatrix().Origin; }
    /// Puts the object there without passing through what lies between: a teleport.
    void SetPosition(Vec2 position);
    /// Walks or flies by this world-space step. An object with a body is stopped by the solids in its way, and its
    /// triggers meet what they pass.
    void Move(Vec2 step);
    Vec2 LocalPosition() const { return _position; }
    void SetLocalPosition(Vec2 position);
    /// In degrees, within the parent.
    float Rotation() const { return _rotation; }
    void SetRotation(float degrees);
    /// Within the parent. A negative x mirrors pictures and colliders alike.
    Vec2 Scale() const { return _scale; }
    void SetScale(Vec2 scale);
    Affine LocalMatrix() const { return Affine::From(_position, _rotation, _scale); }
    const Affine& WorldMatrix() const;
    /// The world matrix as it is drawn: a moving body is shown between its last two steps.
    Affine DrawMatrix() const;

    /// The layer of the colliders on this object. Children do not inherit it.
    Layer GetLayer() const { return _layer; }
    void SetLayer(Layer layer) { _layer = layer; }

private:
    friend class Body;
    friend class Collider;
    friend class Component;
    friend class PhysicsWorld;
    friend class SceneGraph;

    explicit Object(std::string name);
    Component& Attach(Owned<Component> component);
    void WritePosition(Vec2 position);
    void AnnounceTeleport();
    bool IsLive() const { return _activeSelf && !_dying && !_isTemplate && (!_parent || _parent->IsLive()); }
    void InvalidateMatrix();
    void CancelTokensBelow(bool destroying);
    void EndLifeBelow();
    const Object& Root() const { return _parent ? _parent->Root() : *this; }

    Object* _parent = nullptr;
    std::vector<Owned<Object>> _children;
    std::vector<Owned<Component>> _components;
    std::shared_ptr<const Builder> _builder;
    std::unique_ptr<CancelSource> _activeSource;
    Mover* _mover = nullptr;

    Vec2 _position{0, 0};
    Vec2 _scale{1, 1};
    float _rotation = 0;
    Vec2 _drawOffset{0, 0};
    mutable Affine _world;
    mutable bool _worldStale = true;
    /// Changes whenever the world matrix is worked out anew.
    mutable unsigned _worldVersion = 0;

    Layer _layer = 0;
    bool _activeSelf = true;
    bool _persistent = false;
    bool _isTemplate = false;
    bool _awaitsRefresh = false;
    bool _dying = false;
};

/// Takes effect at the end of the frame.
void Destroy(Object& object);
void Destroy(Component& component);

} // namespace engine
