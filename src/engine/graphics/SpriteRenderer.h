#pragma once

#include "engine/graphics/Drawable.h"

namespace engine {

/// How a sprite is drawn: plainly, or with an outline.
struct Material {
    /// In multiples of the baked silhouette's margin; 0 is no outline.
    float OutlineSize = 0;
    Color OutlineColor;

    /// The built-in "Sprite-Plain" and "Sprite-Outline", each shared by all who load it; null for any other path.
    static std::shared_ptr<Material> Load(std::string_view path);
    /// The properties are "_OutlineSize", and "_OutlineColor" or "_Color".
    void SetFloat(std::string_view property, float value);
    void SetColor(std::string_view property, Color value);
};

/// One picture at an object.
class SpriteRenderer : public Drawable {
public:
    explicit SpriteRenderer(engine::Sprite sprite = {}, int sortingOrder = 0);

    engine::Sprite Sprite;
    engine::Color Color;
    /// Null draws plainly.
    std::shared_ptr<Material> SharedMaterial;

    /// Values for this renderer alone, over those of an outline material.
    void SetProperty(std::string_view property, float value);
    void SetProperty(std::string_view property, engine::Color value);
    /// The shared material with those values applied.
    Material EffectiveMaterial() const;

    Rect Bounds() const override;
    void Draw(DrawList& list) const override;

private:
    std::optional<float> _outlineSize;
    std::optional<engine::Color> _outlineColor;
};

} // namespace engine
