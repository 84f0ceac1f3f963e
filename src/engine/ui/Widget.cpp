/*
 * Keeps the application's list of shown canvases, sorted by depth, and lays out, draws and
 * measures their widgets. frame::LayOutWidgets has each shown canvas refill its placements, which
 * Bounds and Draw then read, so these are as fresh as the last layout. A widget's own questions
 * about size go through Locate instead, which lays out into a list of its own and leaves the
 * canvas's untouched; each one costs a whole layout.
 */
#include "engine/ui/Widget.h"

#include "engine/FrameSteps.h"
#include "engine/base/AppState.h"
#include "engine/graphics/Camera.h"
#include "engine/ui/Controls.h"
#include "engine/ui/Layout.h"

namespace engine {

namespace {

struct Interface {
    std::vector<Ref<Canvas>> Shown;
    /// Grows with every part that is made, which tells widgets to look at their objects again.
    std::uint64_t Revision = 1;
};

struct Located {
    Placement Place;
    Affine CanvasToScreen;

    Rect OnScreen() const { return (CanvasToScreen * Place.ToCanvas).Bounds({{0, 0}, Place.Size}); }
};

/// A widget under no canvas is measured as if it stood alone on the screen.
Located Locate(const Widget& widget) {
    const auto canvas = widget.GetObject().GetInParent<Canvas>();
    std::vector<Placement> placements;
    if (canvas)
        LayOutTree(canvas->GetObject(), canvas->Settings(), placements, &widget);
    else
        LayOutTree(widget.GetObject(), {}, placements);
    for (const Placement& placement : placements)
        if (placement.Item.Get() == &widget) return {placement, canvas ? canvas->ToScreen() : Affine{}};
    // A widget that the layout did not place gets an empty placement, so its size is zero.
    return {};
}

void DrawGraphics(DrawList& list, const Placement& placement, const Affine& canvasToScreen) {
    const Affine toScreen = canvasToScreen * placement.ToCanvas;
    const Edges& padding = placement.Item->Arrangement.padding;
    for (const auto& graphic : placement.Item->GetParts().Graphics) {
        if (!graphic || !graphic->IsEnabled()) continue;
        // Content is drawn inside the padding: a 200 by 60 widget with a padding of 10 gives it
        // 180 by 40, starting at (10, 10). Other graphics fill the whole rectangle, or the screen.
        if (graphic->FullScreen)
            graphic->Draw(list, {}, Screen::Size(), placement.Tint);
        else if (graphic->IsContent())
            graphic->Draw(list, toScreen * Affine::From(padding.TopLeft()), placement.Size - padding.Total(),
                          placement.Tint);
        else
            graphic->Draw(list, toScreen, placement.Size, placement.Tint);
    }
}

} // namespace

WidgetPart::WidgetPart() {
    ++AppState<Interface>().Revision;
}

Widget::Widget(const engine::Place& place, const engine::Arrangement& arrangement)
    : Place(place), Arrangement(arrangement) {}

Vec2 Widget::Size() const {
    return Locate(*this).Place.Size;
}

Rect Widget::ScreenRect() const {
    return Locate(*this).OnScreen();
}

Rect Widget::VisibleRect() const {
    const Located located = Locate(*this);
    return VisiblePart(located.OnScreen(), located.Place, located.CanvasToScreen);
}

const Widget::Parts& Widget::GetParts() const {
    const std::uint64_t revision = AppState<Interface>().Revision;
    // Parts start at revision 0 and the shared count at 1, so the first call looks them up. Taking
    // a part away does not raise the count, which is why DrawGraphics tests each reference.
    if (std::exchange(_partsFoundAt, revision) != revision) {
        const Object& object = GetObject();
        _parts = {object.GetAll<Graphic>(), object.Get<TouchArea>(), object.Get<Group>(), object.Get<ScrollView>(),
                  bool(object.Get<Canvas>())};
    }
    return _parts;
}

Canvas::Canvas(const CanvasSettings& settings) : _settings(settings) {
    SortingOrder = settings.order;
    // A canvas is no WidgetPart, so it raises the count itself to keep HasCanvas right.
    ++AppState<Interface>().Revision;
}

bool Canvas::IsWorld() const {
    return _settings.world;
}

const std::vector<Ref<Canvas>>& Canvas::Shown() {
    return AppState<Interface>().Shown;
}

void Canvas::OnEnable() {
    if (IsWorld()) Drawable::OnEnable();
    auto& shown = AppState<Interface>().Shown;
    // False sorts before true, so a world canvas of order 5 comes before a screen canvas of order
    // 0. The id settles ties. The list stays sorted only while SortingOrder does not change on a
    // shown canvas.
    const auto depth = [](const Canvas& c) { return std::tuple(!c.IsWorld(), c.SortingOrder, c.InstanceId()); };
    shown.emplace(std::find_if(shown.begin(), shown.end(), [&](const auto& c) { return depth(*c) > depth(*this); }),
                  *this);
}

void Canvas::OnDisable() {
    if (IsWorld()) Drawable::OnDisable();
    std::erase(AppState<Interface>().Shown, Ref(*this));
    _placements.clear();
}

void Canvas::LayOut() {
    LayOutTree(GetObject(), _settings, _placements);
}

Affine Canvas::ToWorld() const {
    Affine matrix = GetObject().DrawMatrix();
    // A negative determinant means that the object is mirrored. Turning X round undoes it: X (-1,
    // 0) with Y (0, 1) becomes (1, 0), so text stays readable.
    if (matrix.X.x * matrix.Y.y < matrix.X.y * matrix.Y.x) matrix.X = -matrix.X;
    // Pixels run down and world units up, hence the -1: the pixel (80, 80) lies one unit right of
    // the object and one below it.
    return matrix * Affine::From({0, 0}, 0, Vec2{1, -1} / PIXELS_PER_UNIT);
}

Affine Canvas::ToScreen() const {
    const auto camera = Camera::Main();
    return IsWorld() && camera ? camera->WorldToScreen() * ToWorld() : Affine{};
}

Rect Canvas::Bounds() const {
    Rect bounds;
    for (const Placement& placement : _placements)
        bounds = bounds.Joined(placement.ToCanvas.Bounds({{0, 0}, placement.Size}));
    return ToWorld().Bounds(bounds);
}

void Canvas::Draw(DrawList& list) const {
    const Affine toScreen = IsWorld() ? list.View() * ToWorld() : Affine{};
    for (const Placement& placement : _placements) {
        if (!placement.Item || placement.Tint.A <= 0) continue;
        // Both rectangles are in canvas pixels here; only the clip that goes to the list is
        // converted.
        if (placement.Clip && !placement.Clip->Overlaps(placement.ToCanvas.Bounds({{0, 0}, placement.Size}))) continue;
        list.SetClip(placement.Clip ? std::optional(toScreen.Bounds(*placement.Clip)) : std::nullopt);
        DrawGraphics(list, placement, toScreen);
    }
    // Without this, whatever is added to the list next would be cut by the last widget's clip.
    list.SetClip(std::nullopt);
}

void frame::LayOutWidgets() {
    for (const auto& canvas : Canvas::Shown()) canvas->LayOut();
}

} // namespace engine
