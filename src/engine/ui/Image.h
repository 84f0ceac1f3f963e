#pragma once

#include "engine/graphics/Sprite.h"
#include "engine/ui/Graphic.h"

namespace engine {

enum class ImageMode {
    /// As large as fits, keeping its shape.
    Fit,
    /// As small as covers the rectangle, keeping its shape.
    Cover,
    /// Over the whole rectangle; as a nine-slice if the sprite has a border.
    Stretch,
};
enum class FillMode { Horizontal, Vertical, Radial };

class Image final : public Graphic {
public:
    explicit Image(engine::Sprite sprite = {}, ImageMode mode = ImageMode::Fit);

    /// With no sprite nothing is drawn.
    engine::Sprite Sprite;
    ImageMode Mode = ImageMode::Fit;
    /// From the left, from the bottom, or clockwise from the top.
    FillMode Filling = FillMode::Horizontal;

    float FillAmount() const { return _fillAmount; }
    void SetFillAmount(float amount) { _fillAmount = Clamp01(amount); }
    /// Gives the widget the sprite's own size, but never more than its parent has room for.
    void SetNativeSize();

    Vec2 Measure(float width) const override;
    void Draw(DrawList& list, const Affine& toScreen, Vec2 size, engine::Color tint) const override;

private:
    float _fillAmount = 1;
};

} // namespace engine
