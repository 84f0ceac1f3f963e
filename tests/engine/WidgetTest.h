/*
 * Gives widget cases a canvas and short ways to place widgets and read their screen rectangles.
 * The Rect functions sit in Rect's own namespace, where googletest finds them by argument.
 */
#pragma once

#include "engine/EngineTest.h"
#include "engine/ui/Controls.h"

namespace engine {

// Corners closer than 0.01 count as equal, which absorbs float rounding.
inline bool operator==(const Rect& a, const Rect& b) {
    return Distance(a.Min, b.Min) < 0.01f && Distance(a.Max, b.Max) < 0.01f;
}
inline void PrintTo(const Rect& rect, std::ostream* out) {
    *out << rect.Min.x << ", " << rect.Min.y << " to " << rect.Max.x << ", " << rect.Max.y;
}

/// An empty canvas on a screen of 1600 by 720.
class WidgetTest : public EngineTest {
protected:
    // Root already exists here, because member initializers run before this body.
    WidgetTest() { Root.Add<Canvas>(); }

    static Object& Add(Object& parent, const Place& place = {}, const Arrangement& arrangement = {}) {
        Object& object = parent.AddChild("Widget");
        object.Add<Widget>(place, arrangement);
        return object;
    }
    static Place At(Vec2 corner, Vec2 size) { return {.anchor = anchors::TOP_LEFT, .offset = corner, .size = size}; }
    static Rect RectOf(const Object& object) { return object.Get<Widget>()->ScreenRect(); }

    Object& Root = Scenes::Create("Canvas");
};

} // namespace engine
