/*
 * Turns a tree of widgets into a flat list of placements, each with its size, its transform to the
 * canvas and what it inherits from above. Going down, a widget is recorded first, then its
 * children are gathered, sized and placed within it, and each is entered in turn; so parents
 * precede children in the list, and later entries lie nearer. Sizes that depend on content come
 * from a separate recursion that measures without recording. Both recursions keep their children
 * on one shared stack of slots, which is why slots are copied out and written back around calls
 * that measure.
 */
#include "engine/ui/Layout.h"

#include "engine/graphics/Camera.h"
#include "engine/ui/Controls.h"

#include <glm/common.hpp>

namespace engine {

namespace {

constexpr int X = 0, Y = 1;
// Large but finite, so that sums with it still work. It is recognised by comparison: with anything
// subtracted it would pass for real room, and children that fill would grow to it.
constexpr float UNBOUNDED = 1e6f;

// Rectangles that do not meet give one of no size, never a negative one: 0 to 10 and 20 to 30 give
// 20 to 20.
Rect Intersection(const Rect& a, const Rect& b) {
    const Vec2 min = glm::max(a.Min, b.Min);
    return {min, glm::max(min, glm::min(a.Max, b.Max))};
}

bool HasContent(const Widget& widget) {
    const auto& graphics = widget.GetParts().Graphics;
    return std::any_of(graphics.begin(), graphics.end(), [](const auto& g) { return g && g->IsContent(); });
}

/// A control is never laid out smaller than a fingertip.
bool TakesFingers(const Widget& widget) {
    const auto& area = widget.GetParts().Area;
    return area && area->TakesTouches();
}

// The last column has no gap after it, so one is added to the width: 320 with cells of 100 and
// gaps of 10 is 330 / 110 = 3 columns. There is at least one, since callers divide by the result.
int ColumnsOf(const Arrangement& grid, float width) {
    return std::max(int((width + grid.gap) / std::max(grid.cell.x + grid.gap, 1.0f)), 1);
}

/// Widths are settled before heights, because a text that wraps and a grid are as high as their width makes them.
class Layout {
public:
    Layout(const CanvasSettings& canvas, std::vector<Placement>& placements, const Widget* wanted)
        : _canvas(canvas), _placements(placements), _wanted(wanted), _leastSide(TouchArea::LeastLaidOutSide()) {}

    void Run(const Object& root) {
        Placement inherited;

        if (const auto widget = root.Get<Widget>()) {
            _slots.push_back({widget.Get()});
        } else {
            // A root without a widget gets no placement of its own, so its group is applied here
            // to all that lies below.
            if (const auto group = root.Get<Group>()) Inherit(*group, inherited);
            Gather(root);
        }
        const Rect screen = _canvas.safeArea ? Screen::SafeArea() : Rect{{0, 0}, Screen::Size()};
        // The end is fixed and the slot copied, because `Emit` pushes more slots and may move the
        // storage.
        for (std::size_t i = 0, end = _slots.size(); i < end; ++i) {
            Slot slot = _slots[i];
            if (_canvas.world) {
                // There is nothing to fill around a point.
                slot.Size.x = Width(*slot.Item, UNBOUNDED);
                slot.Size.y = Height(*slot.Item, slot.Size.x, UNBOUNDED);
                // The anchor picks the point of the widget that lies at the offset: a size of 200
                // by 100 anchored at 0.5, 0.5 with no offset starts at -100, -50.
                slot.Position = slot.Item->Place.offset - slot.Size * slot.Item->Place.anchor;
            } else {
                Anchor(slot, screen);
            }
            Emit(slot, inherited, &slot.Item->GetObject() == &root);
        }
    }

private:
    struct Slot {
        Widget* Item = nullptr;
        Vec2 Position{0, 0};
        Vec2 Size{0, 0};

        // A floating child takes no part in its parent's row, column, grid or measured size.
        bool Flows() const { return !Item->Place.floating; }
    };

    /// A widget's shown children, which lie on the stack of slots for as long as this lives. Slots are reached by
    /// index, since measuring a child grows the stack.
    class Children {
    public:
        Children(Layout& layout, const Widget& parent) : _slots(layout._slots), _first(_slots.size()) {
            layout.Gather(parent.GetObject());
            _count = _slots.size() - _first;
        }
        Children(const Children&) = delete;
        // Cuts the stack back to where it was, so these must end in the reverse order of their
        // making.
        ~Children() { _slots.resize(_first); }

        std::size_t Count() const { return _count; }
        // The reference holds only until something is gathered again, which `Width` and `Height`
        // can do.
        Slot& operator[](std::size_t i) const { return _slots[_first + i]; }

    private:
        std::vector<Slot>& _slots;
        std::size_t _first;
        std::size_t _count = 0;
    };

    void Gather(const Object& parent) {
        for (std::size_t i = 0; i < parent.ChildCount(); ++i) {
            const Object& child = parent.Child(i);
            // Hidden children take no room, except those on the way to the wanted widget, which is
            // laid out as if it were shown.
            if (!child.ActiveSelf() && !LeadsToWanted(child)) continue;
            const auto widget = child.Get<Widget>();
            // A child without a widget is left out with everything below it, as is one with a
            // canvas of its own.
            if (widget && !widget->GetParts().HasCanvas) _slots.push_back({widget.Get()});
        }
    }

    bool LeadsToWanted(const Object& object) const {
        for (const Object* above = _wanted ? &_wanted->GetObject() : nullptr; above; above = above->Parent().Get())
            if (above == &object) return true;
        return false;
    }

    // Sizes. `room` includes the widget's margin; in `UNBOUNDED` room, what would fill takes what it needs.

    float Width(const Widget& widget, float room) {
        const float asked = widget.Place.size.x;
        const float free = std::max(room - widget.Place.margin.Total().x, 0.0f);
        if (asked == FILL && room < UNBOUNDED) return AtLeast(widget, X, free);
        const float width = asked >= 0 ? asked : Need(widget, X, UNBOUNDED);
        return AtLeast(widget, X, widget.Confined || (asked < 0 && HasContent(widget)) ? std::min(width, free) : width);
    }

    // Needs the final width. Unlike a width, the height of content is not held to the room unless
    // the widget is confined.
    float Height(const Widget& widget, float width, float room) {
        const float asked = widget.Place.size.y;
        const float free = std::max(room - widget.Place.margin.Total().y, 0.0f);
        if (asked == FILL && room < UNBOUNDED) return AtLeast(widget, Y, free);
        const float height = asked >= 0 ? asked : Need(widget, Y, width);
        return AtLeast(widget, Y, widget.Confined ? std::min(height, free) : height);
    }

    // Applied after every other limit, so even a confined control may outgrow its room.
    float AtLeast(const Widget& widget, int axis, float side) const {
        return TakesFingers(widget) ? std::max(side, _leastSide) : side;
    }

    /// What its graphics and children need along an axis, when it is this wide.
    float Need(const Widget& widget, int axis, float width) {
        const Arrangement& arrangement = widget.Arrangement;
        const Vec2 padding = arrangement.padding.Total();
        // Padding is not taken off here for a width, or the room would no longer count as
        // unbounded.
        const float innerWidth = axis == X ? UNBOUNDED : width - padding.x;
        const Children children(*this, widget);
        // A row may squeeze its texts, which makes them higher, so its widths are shared out
        // before heights are measured.
        if (axis == Y && arrangement.flow == Flow::Row)
            SizeAlong(children, X, {innerWidth, UNBOUNDED}, arrangement.gap);

        // Sizes add up along the flow and the largest counts across it: heights of 30 and 20 with
        // a gap of 5 need 55 in a column but 30 in a row.
        const bool stacked = arrangement.flow == (axis == X ? Flow::Row : Flow::Column);
        float need = 0;
        int count = 0;
        for (std::size_t i = 0; i < children.Count(); ++i) {
            const Slot slot = children[i];
            if (!slot.Flows()) continue;
            const bool sized = axis == Y && arrangement.flow == Flow::Row;
            float size = sized ? slot.Size.x : Width(*slot.Item, innerWidth);
            if (axis == Y) size = Height(*slot.Item, size, UNBOUNDED);
            size += slot.Item->Place.margin.Total()[axis];
            need = stacked ? need + size + (count > 0 ? arrangement.gap : 0) : std::max(need, size);
            ++count;
        }
        if (arrangement.flow == Flow::Grid && count > 0) {
            const int columns = ColumnsOf(arrangement, innerWidth);
            // Rounded up: 7 cells in 3 columns are (7 + 2) / 3 = 3 rows, which at 40 high with
            // gaps of 10 need 3 * 50 - 10 = 140. For the width, all cells are taken to stand in
            // one row.
            const int cells = axis == X ? count : (count + columns - 1) / columns;
            need = float(cells) * (arrangement.cell[axis] + arrangement.gap) - arrangement.gap;
        }

        need += padding[axis];
        // Content lies within the padding and always counts. Other graphics, such as a background,
        // set the size only when no child flows.
        for (const auto& graphic : widget.GetParts().Graphics) {
            if (graphic && graphic->IsContent())
                need = std::max(need, graphic->Measure(innerWidth)[axis] + padding[axis]);
            else if (graphic && count == 0)
                need = std::max(need, graphic->Measure(width)[axis]);
        }
        return need;
    }

    /// Sizes the children of a row or column along it, and returns the room that they leave.
    float SizeAlong(const Children& children, int axis, Vec2 room, float gap) {
        // Each child takes off a gap, one more than there are between them, so one is added first:
        // 300 with children of 100 and 80 and a gap of 10 leaves 310 - 110 - 90 = 110.
        float left = room[axis] + gap, yielding = 0;
        int filling = 0;
        const auto yields = [&](const Widget& w) { return axis == X && w.Place.size.x == FIT && HasContent(w); };
        for (std::size_t i = 0; i < children.Count(); ++i) {
            Slot slot = children[i];
            if (!slot.Flows()) continue;
            const Widget& child = *slot.Item;
            const bool fills = child.Place.size[axis] == FILL;
            // A child that fills a row keeps a width of zero for now, so that only its margin and
            // gap are taken off.
            if (axis == Y || !fills) slot.Size.x = Width(child, room.x);
            if (axis == Y && !fills) slot.Size.y = Height(child, slot.Size.x, room.y);
            left -= slot.Size[axis] + child.Place.margin.Total()[axis] + gap;
            filling += fills;
            if (yields(child)) yielding += slot.Size.x;
            children[i] = slot;
        }
        for (std::size_t i = 0; i < children.Count(); ++i) {
            Slot& slot = children[i];
            if (!slot.Flows()) continue;
            if (slot.Item->Place.size[axis] == FILL)
                slot.Size[axis] = AtLeast(*slot.Item, axis, std::max(left, 0.0f) / float(filling));
            // Only fitted content gives way, each in proportion: 50 too much with 200 yielding
            // scales it by 1 - 50 / 200 = 0.75.
            if (left < 0 && yielding > 0 && yields(*slot.Item)) slot.Size.x *= Clamp01(1 + left / yielding);
        }
        // Below zero is the overflow that yielding could not absorb: -50 with 30 yielding returns
        // -20. Children that fill leave nothing over.
        return left < 0 ? std::min(left + yielding, 0.0f) : filling > 0 ? 0 : left;
    }

    // Positions.

    static void Align(Slot& slot, const Rect& room) {
        const Place& place = slot.Item->Place;
        slot.Size *= slot.Item->Share;
        const Vec2 slack = room.Size() - place.margin.Total() - slot.Size;
        slot.Position = room.Min + place.margin.TopLeft() + slack * place.anchor + place.offset;
    }

    void Anchor(Slot& slot, const Rect& room) {
        slot.Size.x = Width(*slot.Item, room.Size().x);
        slot.Size.y = Height(*slot.Item, slot.Size.x, room.Size().y);
        Align(slot, room);
    }

    void Arrange(const Children& children, const Arrangement& arrangement, const Rect& inner, const Rect& whole) {
        const bool inLine = arrangement.flow == Flow::Row || arrangement.flow == Flow::Column;
        const int axis = arrangement.flow == Flow::Row ? X : Y;
        float pen = inner.Min[axis];
        // An overflow is negative, so it moves the start back by the same share that spare room
        // would move it forward.
        if (inLine) pen += SizeAlong(children, axis, inner.Size(), arrangement.gap) * arrangement.justify;
        const int columns = ColumnsOf(arrangement, inner.Size().x);
        // Cells stretch to use up the width: 350 with cells of 100 and gaps of 10 has 3 columns at
        // a pitch of 120, so each is 110 wide.
        const Vec2 pitch{(inner.Size().x + arrangement.gap) / float(columns), arrangement.cell.y + arrangement.gap};

        int cell = 0;
        for (std::size_t i = 0; i < children.Count(); ++i) {
            Slot slot = children[i];
            if (!slot.Flows()) {
                Anchor(slot, whole);
            } else if (inLine) {
                // Heights in a row wait until now, when the widths are final; a column has settled
                // both already.
                if (axis == X) slot.Size.y = Height(*slot.Item, slot.Size.x, inner.Size().y);
                Rect room = inner;
                room.Min[axis] = pen;
                // The size before `Share` is applied, so a child that is scaled by it keeps its
                // full place in the line.
                room.Max[axis] = pen + slot.Size[axis] + slot.Item->Place.margin.Total()[axis];
                pen = room.Max[axis] + arrangement.gap;
                Align(slot, room);
            } else if (arrangement.flow == Flow::Grid) {
                const auto [row, column] = std::div(cell++, columns);
                const Vec2 corner = inner.Min + pitch * Vec2(column, row);
                Anchor(slot, {corner, corner + pitch - arrangement.gap});
            } else {
                Anchor(slot, inner);
            }
            children[i] = slot;
        }
    }

    // Can only restrict: alphas multiply, so 0.5 within 0.5 shows at 0.25, and a flag once off
    // stays off further down.
    static void Inherit(const Group& group, Placement& placement) {
        if (!group.IsEnabled()) return;
        placement.Tint.A *= Clamp01(group.Alpha);
        placement.Interactable &= group.Interactable;
        placement.TakesTouches &= group.BlocksTouches;
    }

    /// The object's own position, rotation and scale, around the widget's centre.
    Affine OwnTransform(const Object& object) const {
        if (!_canvas.world) return object.LocalMatrix();
        // World units have Y upwards and the canvas downwards, so the position's Y and the
        // rotation change sign.
        const Vec2 position = object.LocalPosition() * Vec2{PIXELS_PER_UNIT, -PIXELS_PER_UNIT};
        return Affine::From(position, -object.Rotation(), glm::abs(object.Scale()));
    }

    void Emit(const Slot& slot, Placement placement, bool isRoot = false) {
        Widget& widget = *slot.Item;
        const Widget::Parts& parts = widget.GetParts();
        const Vec2 half = slot.Size * 0.5f;
        // A world canvas's own object has moved the whole canvas already.
        const Affine own = isRoot && _canvas.world ? Affine{} : OwnTransform(widget.GetObject());
        placement.Item = widget;
        placement.Size = slot.Size;
        // Moves to the centre, applies the object's transform there, and steps back by half the
        // size, so that turning and scaling leave the centre in place.
        placement.ToCanvas = placement.ToCanvas * Affine::From(slot.Position + half) * own * Affine::From(-half);
        if (parts.Fader) Inherit(*parts.Fader, placement);
        if (parts.Area && parts.Area->IsEnabled()) parts.Area->Decorate(placement);
        ScrollView* const scroller = parts.Scroller.Get();
        if (scroller) placement.Scroller = parts.Scroller;
        // Recorded before its own view becomes the clip, so a scroller is clipped only by those
        // around it.
        _placements.push_back(placement);

        const Children children(*this, widget);
        if (children.Count() == 0) return;
        const Edges& padding = widget.Arrangement.padding;
        const Rect whole{{0, 0}, slot.Size};
        const Rect inner{padding.TopLeft(), padding.TopLeft() + glm::max(slot.Size - padding.Total(), 0.0f)};
        Arrange(children, widget.Arrangement, inner, whole);
        if (scroller) {
            const Rect view = placement.ToCanvas.Bounds(whole);
            // Nested scrollers narrow the clip further. It is kept in canvas space, as the bounds
            // of the view if that is turned.
            placement.Clip = Intersection(view, placement.Clip.value_or(view));
        }
        for (std::size_t i = 0; i < children.Count(); ++i) {
            Slot child = children[i];
            // The scroller has the last word on where its content lies; the arranged position is
            // only what it starts from.
            if (scroller && scroller->Content.Get() == child.Item)
                child.Position = scroller->PlaceContent(inner, child.Position, child.Size);
            Emit(child, placement);
        }
    }

    const CanvasSettings& _canvas;
    std::vector<Placement>& _placements;
    const Widget* _wanted;
    const float _leastSide;
    std::vector<Slot> _slots;
};

} // namespace

void LayOutTree(const Object& root, const CanvasSettings& canvas, std::vector<Placement>& placements,
                const Widget* wanted) {
    placements.clear();
    Layout(canvas, placements, wanted).Run(root);
}

// The clip is in canvas space, so it is brought to the screen first. A widget scrolled wholly out
// of view gets a rectangle of no size.
Rect VisiblePart(const Rect& onScreen, const Placement& placement, const Affine& canvasToScreen) {
    return placement.Clip ? Intersection(onScreen, canvasToScreen.Bounds(*placement.Clip)) : onScreen;
}

} // namespace engine
