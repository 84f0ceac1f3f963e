/*
 * Draws one picture at its object, with an outline behind it when the material asks for one. A
 * material is shared, and a renderer may lay its own size and colour over it; the two are merged
 * anew at each draw, so a change to either shows in the next frame.
 */
#include "engine/graphics/SpriteRenderer.h"

#include "engine/base/AppState.h"

namespace engine {

namespace {

/// In world units: what `data-outline="3"` bakes.
constexpr float SILHOUETTE_MARGIN = 3 / PIXELS_PER_UNIT;

// Kept per application. Setting a property on a loaded material changes it for everyone who loaded
// the same path.
struct BuiltInMaterials {
    std::shared_ptr<Material> Plain = std::make_shared<Material>();
    std::shared_ptr<Material> Outline = std::make_shared<Material>(Material{.OutlineSize = 1});
};

bool IsOutlineSize(std::string_view property) {
    return property == "_OutlineSize";
}

bool IsOutlineColor(std::string_view property) {
    return property == "_OutlineColor" || property == "_Color";
}

} // namespace

std::shared_ptr<Material> Material::Load(std::string_view path) {
    if (path == "Sprite-Plain") return AppState<BuiltInMaterials>().Plain;
    if (path == "Sprite-Outline") return AppState<BuiltInMaterials>().Outline;
    return nullptr;
}

// Unknown property names are ignored here and in the setters below.
void Material::SetFloat(std::string_view property, float value) {
    if (IsOutlineSize(property)) OutlineSize = value;
}

void Material::SetColor(std::string_view property, Color value) {
    if (IsOutlineColor(property)) OutlineColor = value;
}

SpriteRenderer::SpriteRenderer(engine::Sprite sprite, int sortingOrder) : Sprite(sprite) {
    SortingOrder = sortingOrder;
}

void SpriteRenderer::SetProperty(std::string_view property, float value) {
    if (IsOutlineSize(property)) _outlineSize = value;
}

void SpriteRenderer::SetProperty(std::string_view property, engine::Color value) {
    if (IsOutlineColor(property)) _outlineColor = value;
}

// The shared material decides whether there is an outline at all: over a plain one, a size set on
// this renderer has no effect. Over an outline one, a size of 0 set here turns the outline off.
Material SpriteRenderer::EffectiveMaterial() const {
    if (!SharedMaterial || SharedMaterial->OutlineSize <= 0) return {};
    return {_outlineSize.value_or(SharedMaterial->OutlineSize), _outlineColor.value_or(SharedMaterial->OutlineColor)};
}

Rect SpriteRenderer::Bounds() const {
    return GetObject().WorldMatrix().Bounds(Sprite.Bounds());
}

void SpriteRenderer::Draw(DrawList& list) const {
    const Affine toWorld = GetObject().DrawMatrix();
    if (const Material material = EffectiveMaterial(); material.OutlineSize > 0) {
        // Below 1 the size fades the line instead of thinning it: 0.5 gives half the opacity. The
        // sprite's own alpha fades the outline too, but its colour does not tint it.
        const auto tint = material.OutlineColor * colors::WHITE.WithAlpha(Color.A * Clamp01(material.OutlineSize));
        // A wider line than the baked one is made of copies set in a ring.
        const float spread = std::max(material.OutlineSize - 1, 0.0f) * SILHOUETTE_MARGIN;
        // Size 3 gives a spread of two margins and eight copies, 45 degrees apart. Up to size 1
        // the spread is 0, and one copy in place is enough.
        for (int degrees = 0; degrees < (spread > 0 ? 360 : 1); degrees += 45)
            list.AddSprite(Sprite.Silhouette(), Affine::From(Direction(float(degrees)) * spread) * toWorld, tint);
    }
    // Last, so that it covers the middle of the silhouettes.
    list.AddSprite(Sprite, toWorld, Color);
}

} // namespace engine
