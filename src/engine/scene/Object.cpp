/*
 * Keeps the tree of places: each object owns its children and components, stores its position,
 * rotation and scale relative to its parent, and works out its world matrix only when it is read.
 * Changes to the transform mark matrices stale downwards, and a read refreshes them from the
 * nearest fresh ancestor down. Changes to activity or parentage cancel tokens where needed and
 * then pass to SceneGraph, which calls the components' callbacks.
 */
#include "engine/scene/Object.h"

#include "engine/scene/SceneGraph.h"

namespace engine {

Object::Object(std::string name) : Name(std::move(name)) {}

Object::~Object() = default;

Object& Object::AddChild(std::string name, Vec2 localPosition) {
    Object& child = *_children.emplace_back(new Object(std::move(name)));
    child._parent = this;
    child._position = localPosition;
    return child;
}

Component& Object::Attach(Owned<Component> component) {
    Component& added = *_components.emplace_back(std::move(component));
    added._object = *this;
    SceneGraph::Get().Refresh(added);
    return added;
}

void Object::SetParent(const Ref<Object>& parent, bool keepWorldPosition) {
    // Read before the move, because afterwards the same local position means another place in the
    // world.
    const Vec2 position = Position();
    SceneGraph::Get().Reparent(*this, parent.Get());
    InvalidateMatrix();
    if (keepWorldPosition)
        WritePosition(position);
    else
        AnnounceTeleport();
    if (!ActiveInHierarchy()) CancelTokensBelow(false);
    SceneGraph::Get().Refresh(*this);
}

std::vector<Ref<Object>> Object::Children() const {
    std::vector<Ref<Object>> children;
    children.reserve(_children.size());
    for (const auto& child : _children) children.emplace_back(*child);
    return children;
}

std::string Object::Path() const {
    return _parent ? _parent->Path() + "/" + Name : Name;
}

void Object::ForEach(const std::function<void(Object&)>& visit, bool includeInactive) {
    if (!_activeSelf && !includeInactive) return;
    visit(*this);
    // By index, because `visit` may add children.
    for (std::size_t i = 0; i < _children.size(); ++i) _children[i]->ForEach(visit, includeInactive);
}

void Object::SetActive(bool active) {
    if (std::exchange(_activeSelf, active) == active) return;
    if (!active) CancelTokensBelow(false);
    SceneGraph::Get().Refresh(*this);
}

void Object::CancelTokensBelow(bool destroying) {
    // Gathered before cancelling, so that whatever Cancel sets off does not run in the middle of
    // the walk.
    std::vector<Ref<Object>> concerned;
    ForEach(
        [&](Object& each) {
            if (destroying || each._activeSource) concerned.emplace_back(each);
        },
        true);
    for (const auto& each : concerned) {
        if (const auto source = std::move(each->_activeSource)) source->Cancel();
        if (destroying) each->CancelDestroyToken();
    }
}

void Object::EndLifeBelow() {
    EndLife();
    for (const auto& component : _components) component->EndLife();
    for (const auto& child : _children) child->EndLifeBelow();
}

void Object::KeepAcrossScenes() {
    // The flag counts only on a root, since OutlivesScenes asks the root, so a child has to leave
    // its parent first.
    if (_parent) SetParent(nullptr);
    _persistent = true;
}

bool Object::OutlivesScenes() const {
    return Root()._persistent;
}

void Object::SetPosition(Vec2 position) {
    WritePosition(position);
    AnnounceTeleport();
}

void Object::SetLocalPosition(Vec2 position) {
    _position = position;
    InvalidateMatrix();
    AnnounceTeleport();
}

void Object::AnnounceTeleport() {
    if (_mover) _mover->Teleported();
    for (const auto& child : _children) child->AnnounceTeleport();
}

void Object::Move(Vec2 step) {
    if (step != Vec2{0, 0}) WritePosition(Position() + (_mover ? _mover->Sweep(step) : step));
}

void Object::WritePosition(Vec2 position) {
    // Turns the world point into the parent's space: under an unrotated parent at (10, 0) with
    // scale 2, world (14, 0) is stored as (2, 0).
    _position = _parent ? _parent->WorldMatrix().Inverse().Point(position) : position;
    InvalidateMatrix();
}

void Object::SetRotation(float degrees) {
    if (std::exchange(_rotation, degrees) != degrees) InvalidateMatrix();
}

void Object::SetScale(Vec2 scale) {
    if (std::exchange(_scale, scale) != scale) InvalidateMatrix();
}

// Relies on WorldMatrix refreshing the parent before the child, which keeps a fresh matrix from
// sitting below a stale one and lets the walk stop early.
void Object::InvalidateMatrix() {
    // Below a stale matrix all are stale already.
    if (std::exchange(_worldStale, true)) return;
    for (const auto& child : _children) child->InvalidateMatrix();
}

const Affine& Object::WorldMatrix() const {
    if (_worldStale) {
        _world = _parent ? _parent->WorldMatrix() * LocalMatrix() : LocalMatrix();
        _worldStale = false;
        ++_worldVersion;
    }
    return _world;
}

Affine Object::DrawMatrix() const {
    Affine matrix = WorldMatrix();
    // Offsets add up in world space without the parents' rotation or scale: (1, 0) here and (0, 2)
    // on the parent shift the picture by (1, 2).
    for (const Object* each = this; each; each = each->_parent) matrix.Origin += each->_drawOffset;
    return matrix;
}

void Destroy(Object& object) {
    SceneGraph::Get().QueueDestruction(object);
}

void Destroy(Component& component) {
    SceneGraph::Get().QueueDestruction(component);
}

} // namespace engine
