#pragma once

#include "engine/ui/Widget.h"

namespace engine {

/// What fills a widget's rectangle. One that is disabled is not drawn, though its children are.
class Graphic : public WidgetPart {
public:
    engine::Color Color;
    /// Whether touches stop here, as on a window's back, instead of reaching what lies behind.
    bool BlocksTouches = false;
    /// It fills the whole screen instead, unsafe edges and all: a backdrop.
    bool FullScreen = false;

    /// The size that it would like when it may be this wide.
    virtual Vec2 Measure(float width) const = 0;
    /// Fills the rectangle from the origin to `size`.
    virtual void Draw(DrawList& list, const Affine& toScreen, Vec2 size, engine::Color tint) const = 0;
    /// Whether it lies within its widget's padding, and gives way in a row that is too full, as texts do.
    virtual bool IsContent() const { return false; }
};

} // namespace engine
