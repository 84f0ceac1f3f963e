#pragma once

#include "engine/graphics/Drawable.h"

#include <optional>

// The interface is a tree of objects under a `Canvas`, measured in pixels with y down. Each has a `Widget`, which gives
// it a rectangle, and any of `Image`, `Text`, `Button` and the rest, which fill it. Children are drawn over their
// parents and later ones over earlier ones. An object's own local position, rotation and scale come on top of its
// layout, around its centre, so tweens move it without fighting the layout.

namespace engine {

class Graphic;
class Group;
class ScrollView;
class TouchArea;

/// Points of a rectangle, as shares of its size.
namespace anchors {
inline constexpr Vec2 TOP_LEFT{0, 0}, TOP{0.5f, 0}, TOP_RIGHT{1, 0};
inline constexpr Vec2 LEFT{0, 0.5f}, CENTER{0.5f, 0.5f}, RIGHT{1, 0.5f};
inline constexpr Vec2 BOTTOM_LEFT{0, 1}, BOTTOM{0.5f, 1}, BOTTOM_RIGHT{1, 1};
} // namespace anchors

/// As a width or height: all that the parent has, or in a row or column an equal share of what the others leave.
inline constexpr float FILL = -1;
/// As a width or height: what the text, picture or arranged children need.
inline constexpr float FIT = -2;

struct Edges {
    float Left = 0, Top = 0, Right = 0, Bottom = 0;

    constexpr Edges() = default;
    constexpr Edges(float all) : Edges(all, all) {}
    constexpr Edges(float x, float y) : Edges(x, y, x, y) {}
    constexpr Edges(float left, float top, float right, float bottom)
        : Left(left), Top(top), Right(right), Bottom(bottom) {}

    Vec2 TopLeft() const { return {Left, Top}; }
    /// What they take from a width and a height.
    Vec2 Total() const { return {Left + Right, Top + Bottom}; }
};

/// Where a widget lies in its parent.
struct Place {
    /// This point of the widget sits on the same point of its parent. In a row or column it aligns it across.
    Vec2 anchor = anchors::CENTER;
    Vec2 offset{0, 0};
    Vec2 size{FILL, FILL};
    /// Kept free around it.
    Edges margin;
    /// Placed by its anchor even in a row, column or grid, where it takes no room: a frame, a badge.
    bool floating = false;
};

enum class Flow { Anchored, Row, Column, Grid };

/// How a widget lays out its active children.
struct Arrangement {
    Flow flow = Flow::Anchored;
    Edges padding;
    float gap = 0;
    /// Where the children gather along a row or column that they do not fill, from 0 to 1.
    float justify = 0;
    /// A grid has as many columns as fit at this width, widened to fill it.
    Vec2 cell{100, 100};
};

/// A component that works on the rectangle of the widget beside it.
class WidgetPart : public Component {
protected:
    WidgetPart();
};

class Widget final : public Component {
public:
    explicit Widget(const engine::Place& place = {}, const engine::Arrangement& arrangement = {});

    engine::Place Place;
    engine::Arrangement Arrangement;
    /// Its size is cut down to what its parent has room for.
    bool Confined = false;
    /// It takes only this share of the size that it is given.
    Vec2 Share{1, 1};

    // These lay out its canvas anew, so they are right at any time, and for a hidden widget as if it were shown.
    Vec2 Size() const;
    /// Where it is on screen, in a world canvas too.
    Rect ScreenRect() const;
    /// The part of that which no scroll view cuts off; of no size when there is none.
    Rect VisibleRect() const;

    struct Parts {
        std::vector<Ref<Graphic>> Graphics;
        Ref<TouchArea> Area;
        Ref<Group> Fader;
        Ref<ScrollView> Scroller;
        bool HasCanvas = false;
    };
    /// The interface's other components on its object.
    const Parts& GetParts() const;

private:
    mutable Parts _parts;
    mutable std::uint64_t _partsFoundAt = 0;
};

/// A shown widget as it was laid out, with all that it inherits.
struct Placement {
    Ref<Widget> Item;
    Vec2 Size{0, 0};
    /// From its own pixels, which start at its top left.
    Affine ToCanvas;
    /// In the canvas.
    std::optional<Rect> Clip;
    Color Tint;
    bool Interactable = true;
    bool TakesTouches = true;
    /// The nearest one on or above it.
    Ref<ScrollView> Scroller;
};

struct CanvasSettings {
    /// In the world its widgets stand around the object, at 80 pixels to a unit, and are never mirrored. A widget's own
    /// local position is then in world units with y up, so `SetPosition` works on a child of such a canvas as on any
    /// object.
    bool world = false;
    /// Among screen canvases; for a world canvas, its sorting order.
    int order = 0;
    /// False for what has to reach the very edges: fades and backdrops.
    bool safeArea = true;
};

/// The root of a tree of widgets. Disabling it hides them.
class Canvas final : public Drawable {
public:
    explicit Canvas(const CanvasSettings& settings = {});
    bool IsWorld() const;
    const CanvasSettings& Settings() const { return _settings; }

    /// The enabled ones from far to near: those in the world, then those on the screen.
    static const std::vector<Ref<Canvas>>& Shown();
    /// Happens by itself in every frame.
    void LayOut();
    /// In the order of drawing.
    const std::vector<Placement>& Placements() const { return _placements; }
    /// From its pixels to the screen's, shake aside.
    Affine ToScreen() const;

    Rect Bounds() const override;
    void Draw(DrawList& list) const override;

private:
    void OnEnable() override;
    void OnDisable() override;
    Affine ToWorld() const;

    CanvasSettings _settings;
    std::vector<Placement> _placements;
};

/// Fades or locks all the widgets on and below its object.
class Group final : public WidgetPart {
public:
    float Alpha = 1;
    /// False: its controls stop touches but do not react.
    bool Interactable = true;
    /// False: touches go through to what lies behind.
    bool BlocksTouches = true;
};

} // namespace engine
