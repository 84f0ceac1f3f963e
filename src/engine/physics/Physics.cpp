/*
 * Offers layers, gravity and raycasts as free functions that pass to the physics world, with layer
 * names turned into numbers on the way.
 */
#include "engine/physics/Physics.h"

#include "engine/physics/PhysicsWorld.h"

#include <fmt/core.h>

namespace engine::Physics {

void DefineLayers(const std::vector<std::string>& names,
                  const std::vector<std::pair<std::string, std::string>>& pairs) {
    auto& world = PhysicsWorld::Get();
    // This clears every meeting, so it must come before the pairs; the result is kept last, as
    // what each new scene goes back to.
    world.DefineLayers(names);
    for (const auto& [a, b] : pairs) world.SetMeeting(LayerNamed(a), LayerNamed(b), true);
    world.KeepMeetingsAsDefault();
}

Layer LayerNamed(std::string_view name) {
    const auto& names = PhysicsWorld::Get().LayerNames();
    const auto found = std::find(names.begin(), names.end(), name);
    if (found == names.end()) throw std::invalid_argument(fmt::format("there is no physics layer \"{}\"", name));
    return Layer(found - names.begin());
}

LayerMask MaskOf(std::initializer_list<std::string_view> names) {
    // An empty list gives 0, which no layer matches; layers 0 and 3 give 1 + 8 = 9.
    LayerMask mask = 0;
    for (const auto name : names) mask |= LayerMask{1} << LayerNamed(name);
    return mask;
}

void IgnoreLayerCollision(Layer a, Layer b, bool ignore) {
    PhysicsWorld::Get().SetMeeting(a, b, !ignore);
}

bool LayersMeet(Layer a, Layer b) {
    return PhysicsWorld::Get().Meet(a, b);
}

void SetGravity(Vec2 gravity) {
    PhysicsWorld::Get().SetGravity(gravity);
}

std::optional<RayHit> Raycast(Vec2 origin, Vec2 direction, float distance, LayerMask layers) {
    return PhysicsWorld::Get().Raycast(origin, direction, distance, layers);
}

} // namespace engine::Physics
