#pragma once

#include "engine/scene/Object.h"

#include <cstdint>
#include <initializer_list>
#include <optional>

namespace engine {

/// One bit for each layer.
using LayerMask = std::uint32_t;

struct RayHit {
    Ref<Collider> Hit;
    float Distance = 0;
};

namespace Physics {

/// Names the layers after "Default" (layer 0), and the pairs of them that meet. Until then everything meets.
void DefineLayers(const std::vector<std::string>& names, const std::vector<std::pair<std::string, std::string>>& pairs);
/// Throws for an unknown name.
Layer LayerNamed(std::string_view name);
LayerMask MaskOf(std::initializer_list<std::string_view> names);
constexpr bool InMask(LayerMask mask, Layer layer) {
    return (mask >> layer & 1) != 0;
}

/// Switches the contacts between two layers off or on, until the next scene.
void IgnoreLayerCollision(Layer a, Layer b, bool ignore);
bool LayersMeet(Layer a, Layer b);

/// In units a second squared; 9.81 downwards by default.
void SetGravity(Vec2 gravity);
/// The nearest solid collider on these layers along a ray.
std::optional<RayHit> Raycast(Vec2 origin, Vec2 direction, float distance, LayerMask layers);

} // namespace Physics

} // namespace engine
