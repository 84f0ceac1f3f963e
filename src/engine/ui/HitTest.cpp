#include "engine/ui/HitTest.h"

#include "engine/Application.h"
#include "engine/FrameSteps.h"
#include "engine/graphics/Camera.h"
#include "engine/ui/Input.h"
#include "engine/ui/Layout.h"

#include <glm/common.hpp>

#include <limits>

namespace engine {

namespace {

float DistanceTo(const Rect& rect, Vec2 point) {
    return Distance(point, glm::clamp(point, rect.Min, rect.Max));
}

bool Stops(const Widget::Parts& parts, const Rect& onScreen, Vec2 point) {
    const bool inside = onScreen.Contains(point);
    return (inside && parts.Scroller) || std::any_of(parts.Graphics.begin(), parts.Graphics.end(), [&](const auto& g) {
               return g && g->IsEnabled() && g->BlocksTouches && (inside || g->FullScreen);
           });
}

/// Is offered widgets from near to far, until one lies right under the point. A control that only reaches the point
/// still gets it, unless that widget is a control beside it.
class Search {
public:
    explicit Search(Vec2 point) : _point(point) {}

    /// True when the search is over.
    bool Offer(const Ref<Canvas>& canvas, const Affine& toScreen, const Placement& placement) {
        if (!placement.Item || !placement.TakesTouches) return false;
        if (placement.Clip && !toScreen.Bounds(*placement.Clip).Contains(_point)) return false;
        const Widget::Parts& parts = placement.Item->GetParts();
        const Rect rect = (toScreen * placement.ToCanvas).Bounds({{0, 0}, placement.Size});
        const bool isControl = parts.Area && parts.Area->IsEnabled() && parts.Area->TakesTouches();
        const auto hit = [&]() -> Hit {
            return {placement.Item,        isControl ? parts.Area : nullptr, placement.Scroller, canvas, rect,
                    placement.Interactable};
        };

        if (isControl && rect.Contains(_point)) {
            if (!Found.Item || !rect.Contains(Found.OnScreen.Center())) Found = hit();
            return true;
        }
        if (isControl && rect.Size().x > 0 && Reach(rect).Contains(_point) && DistanceTo(rect, _point) < _distance) {
            Found = hit();
            _distance = DistanceTo(rect, _point);
        }
        if (!Stops(parts, rect, _point)) return false;
        if (!Found.Item) Found = hit();
        return true;
    }

    Hit Found;

private:
    Vec2 _point;
    float _distance = std::numeric_limits<float>::infinity();
};

} // namespace

bool TakesTouches(const Canvas& canvas) {
    return canvas.IsRunning() && (canvas.OutlivesScenes() || !Application::Current().IsGamePaused());
}

Rect Reach(const Rect& onScreen) {
    return Rect::Around(onScreen.Center(), glm::max(onScreen.Size(), TouchArea::LeastSide()));
}

Hit HitTest(Vec2 point) {
    Search search(point);
    const auto& canvases = Canvas::Shown();
    for (auto canvas = canvases.rbegin(); canvas != canvases.rend(); ++canvas) {
        if (!TakesTouches(**canvas)) continue;
        const Affine toScreen = (*canvas)->ToScreen();
        const auto& placements = (*canvas)->Placements();
        for (auto placement = placements.rbegin(); placement != placements.rend(); ++placement)
            if (search.Offer(*canvas, toScreen, *placement)) return search.Found;
    }
    return search.Found;
}

Ref<Object> Input::ObjectAt(Vec2 position) {
    frame::LayOutWidgets();
    const Hit hit = HitTest(position);
    return hit.Item ? Ref(hit.Item->GetObject()) : nullptr;
}

Rect Input::TouchRect(const TouchArea& area) {
    const auto widget = area.GetObject().Get<Widget>();
    if (!widget) return {};
    frame::LayOutWidgets();
    const Rect screen{{0, 0}, Screen::Size()};
    const auto answers = [&](Vec2 point) { return screen.Contains(point) && HitTest(point).Area.Get() == &area; };
    const Vec2 middle = widget->VisibleRect().Center();
    if (!answers(middle)) return {middle, middle};

    // Inwards from the farthest that it could reach, so that a smaller control on top of it does not count, pixel by
    // pixel, and then to a small share of one between the last pixel that it did not answer and the first that it did.
    constexpr int HALVINGS = 7;
    const Rect reach = Reach(widget->ScreenRect());
    const auto edge = [&](int axis, float farthest, float outwards) {
        Vec2 point = middle;
        for (point[axis] = farthest; (point[axis] - middle[axis]) * outwards > 0; point[axis] -= outwards)
            if (answers(point)) break;
        if (point[axis] == farthest) return point[axis];
        Vec2 beyond = point;
        beyond[axis] += outwards;
        for (int i = 0; i < HALVINGS; ++i) {
            const Vec2 between = (point + beyond) * 0.5f;
            (answers(between) ? point : beyond) = between;
        }
        return point[axis];
    };
    return {{edge(0, reach.Min.x, -1), edge(1, reach.Min.y, -1)}, {edge(0, reach.Max.x, 1), edge(1, reach.Max.y, 1)}};
}

} // namespace engine
