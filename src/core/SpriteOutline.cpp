/*
 * Swaps the sprite's shared material for the outline one while enabled, and keeps the former one
 * to put back. The settings outlive a disable.
 */
#include "core/SpriteOutline.h"

namespace game {

void SpriteOutline::UpdateOutline(float outline) {
    Renderer().SetProperty("_OutlineSize", outline);
    Renderer().SetProperty("_OutlineColor", color);
}

void SpriteOutline::SetOutline(Color outlineColor, float outlineSize) {
    color = outlineColor;
    _outlineSize = outlineSize;
    // While disabled the outline material is not in place, so the settings wait for `OnEnable`.
    if (IsRunning()) UpdateOutline(_outlineSize);
}

void SpriteOutline::OnEnable() {
    _preMat = std::exchange(Renderer().SharedMaterial, Material::Load("Sprite-Outline"));
    UpdateOutline(_outlineSize);
}

void SpriteOutline::OnDisable() {
    Renderer().SharedMaterial = _preMat;
}

SpriteRenderer& SpriteOutline::Renderer() {
    if (!_spriteRenderer) _spriteRenderer = GetObject().Get<SpriteRenderer>();
    return *_spriteRenderer;
}

} // namespace game
