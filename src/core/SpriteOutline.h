#pragma once

#include "core/Game.h"
#include "engine/graphics/SpriteRenderer.h"

namespace game {

/// Draws an outline around its object's sprite while it is enabled.
class SpriteOutline final : public Component {
public:
    explicit SpriteOutline(Color outlineColor = colors::WHITE, float outlineSize = 1)
        : color(outlineColor), _outlineSize(outlineSize) {}

    /// A change shows with the next `UpdateOutline`.
    Color color;

    void UpdateOutline(float outline);
    /// Changes the settings, and shows them at once while enabled.
    void SetOutline(Color outlineColor, float outlineSize);

private:
    void OnEnable() override;
    void OnDisable() override;
    SpriteRenderer& Renderer();

    Ref<SpriteRenderer> _spriteRenderer;
    float _outlineSize;
    std::shared_ptr<Material> _preMat;
};

} // namespace game
