/*
 * Queues touches, key changes and wheel turns as they are posted, and delivers them in order when
 * the frame dispatches. A touch that begins on a widget that can be used becomes a pointer, which
 * keeps the hit that it began with until it ends; one that meets no widget goes into a list of
 * world touches instead. Pointers on the same area share its finger counts, so that it is pressed
 * by the first and released by the last. A drag beyond the threshold hands the pointer over to its
 * scroller and gives up the click.
 */
#include "engine/ui/Input.h"

#include "engine/Application.h"
#include "engine/FrameSteps.h"
#include "engine/base/AppState.h"
#include "engine/base/Log.h"
#include "engine/ui/HitTest.h"

#include <variant>

namespace engine {

namespace {

// In pixels.
constexpr float DRAG_THRESHOLD = 14;
constexpr float WHEEL_NOTCH = 90;
/// A finger on a page that glides faster than this in a second only stops it.
constexpr float CATCH_SPEED = 300;

struct KeyChange {
    std::string Key;
    bool Down;
};

struct WheelTurn {
    Vec2 Position;
    float Notches;
};

bool IsOver(TouchPhase phase) {
    return phase == TouchPhase::Ended || phase == TouchPhase::Cancelled;
}

} // namespace

/// Follows every finger and key from its press to its release. Handlers may hide, build or release anything, so a
/// pointer's own state is settled before they are called.
class Pointers {
public:
    // One queue for all three kinds keeps them in the order in which they were posted.
    std::vector<std::variant<Touch, KeyChange, WheelTurn>> Posted;
    std::vector<Touch> World;

    // World touches age first, so that what the last frame delivered has been seen for a whole
    // frame. Pointers whose canvas is gone or paused are then let go, before new events can reach
    // them. The queue is emptied up front: what a handler posts meanwhile waits for the next
    // dispatch.
    void Dispatch() {
        AgeWorldTouches();
        ReleaseIf([](const Pointer& pointer) { return !pointer.Root || !TakesTouches(*pointer.Root); });
        for (const auto& posted : std::exchange(Posted, {}))
            Guarded("a touch", [&] { std::visit([this](const auto& event) { Deliver(event); }, posted); });
    }

    void ReleaseAll() {
        Posted.clear();
        // World touches are not changed here; their endings are applied by the next dispatch, so
        // that readers still see them as `Cancelled`.
        for (const Touch& touch : World) _worldEndings.push_back({touch.Finger, TouchPhase::Cancelled, touch.Position});
        ReleaseIf([](const Pointer&) { return true; });
    }

    void Release(const TouchArea& area) {
        ReleaseIf([&](const Pointer& pointer) { return pointer.Area.Get() == &area; });
    }

private:
    struct Pointer : Hit {
        int Finger = 0;
        /// Not empty for a key, which stands in for a finger.
        std::string Key;
        Vec2 Start{0, 0}, Last{0, 0};
        // Whether this pointer is now counted in the area's `_fingersOnIt`; the two must change
        // together.
        bool OnArea = true;
        bool Scrolling = false;
    };
    using Held = std::shared_ptr<Pointer>;

    void Deliver(const Touch& touch) {
        const Held pointer = Find(touch.Finger, "");
        if (touch.Phase == TouchPhase::Began) {
            if (pointer) End(pointer, false);
            Begin(touch);
        } else if (pointer) {
            // The last move comes before the end, so that the place of release decides whether it
            // is a click. A cancelled touch is not moved, since that could start a scroll.
            if (touch.Phase != TouchPhase::Cancelled) Move(*pointer, touch.Position);
            if (IsOver(touch.Phase)) End(pointer, touch.Phase == TouchPhase::Ended);
        } else {
            MoveInWorld(touch);
        }
    }

    void Deliver(const KeyChange& change) {
        const Held pointer = Find(0, change.Key);
        if (pointer && !change.Down) End(pointer, true);
        // A key that repeats while it is held down changes nothing.
        if (pointer || !change.Down || change.Key.empty()) return;
        if (const Hit hit = ControlFor(change.Key); hit.Area && hit.Interactable) {
            Pointer& key = *_pointers.emplace_back(std::make_shared<Pointer>(Pointer{hit, 0, change.Key}));
            key.Scroller = nullptr;
            Press(*hit.Area);
        }
    }

    void Deliver(const WheelTurn& turn) {
        frame::LayOutWidgets();
        const Hit hit = HitTest(turn.Position);
        if (!hit.Scroller || !hit.Interactable) return;
        const float pixels = turn.Notches * WHEEL_NOTCH;
        hit.Scroller->_velocity = {0, 0};
        hit.Scroller->Shift(hit.Scroller->_range.y > 0 ? Vec2{0, pixels} : Vec2{pixels, 0});
    }

    /// The nearest control with this key that nothing covers.
    static Hit ControlFor(const std::string& key) {
        frame::LayOutWidgets();
        Hit nearest;
        for (const auto& canvas : Canvas::Shown()) {
            for (const Placement& placement : canvas->Placements()) {
                const Ref<TouchArea> area = placement.Item->GetParts().Area;
                if (!area || std::find(area->Keys.begin(), area->Keys.end(), key) == area->Keys.end()) continue;
                const Hit hit = HitTest((canvas->ToScreen() * placement.ToCanvas).Point(placement.Size * 0.5f));
                // Canvases and placements run from far to near, so the last match is the nearest.
                // A control whose middle is covered gets another area from the hit test and is
                // passed over.
                if (hit.Area == area) nearest = hit;
            }
        }
        return nearest;
    }

    Held Find(int finger, const std::string& key) const {
        for (const Held& pointer : _pointers)
            if (pointer->Finger == finger && pointer->Key == key) return pointer;
        return nullptr;
    }

    void Begin(const Touch& touch) {
        frame::LayOutWidgets();
        const Hit hit = HitTest(touch.Position);
        if (!hit.Item) return BeginInWorld(touch);
        // The touch is swallowed: it neither presses anything nor reaches the world.
        if (!hit.Interactable) return;

        const Held pointer = _pointers.emplace_back(
            std::make_shared<Pointer>(Pointer{hit, touch.Finger, "", touch.Position, touch.Position}));
        if (ScrollView* scroller = hit.Scroller.Get()) {
            // Without its area the pointer cannot press or click, but it can still drag the page
            // that it caught.
            if (Length(std::exchange(scroller->_velocity, {0, 0})) > CATCH_SPEED) pointer->Area = nullptr;
        }
        if (!pointer->Area) return;
        Press(*pointer->Area);
        // A move of no distance, so that an area which follows the finger hears of the first
        // position at once.
        Move(*pointer, touch.Position);
    }

    void Move(Pointer& pointer, Vec2 position) {
        const Vec2 step = position - std::exchange(pointer.Last, position);
        const Rect& rect = pointer.OnScreen;
        // The position is given as a share of the rectangle, and goes below 0 or above 1 outside
        // it. An area that follows the finger keeps it from scrolling and from leaving.
        if (pointer.Area && pointer.Area->Follow((position - rect.Min) / rect.Size())) return;
        if (pointer.Scrolling) {
            if (pointer.Scroller) pointer.Scroller->Drag(step);
        } else if (StartsToScroll(pointer)) {
            pointer.Scrolling = pointer.Scroller->_held = true;
            // The whole way since the start, not just the last step, so that the page does not lag
            // behind by the threshold.
            pointer.Scroller->Drag(position - pointer.Start);
            Lift(pointer, false);
        } else if (pointer.Area && Reach(rect).Contains(position) != pointer.OnArea) {
            pointer.OnArea = !pointer.OnArea;
            pointer.Area->_fingersOnIt += pointer.OnArea ? 1 : -1;
            if (!pointer.Area->IsHeld()) pointer.Area->OnExit.Raise();
        }
    }

    static bool StartsToScroll(const Pointer& pointer) {
        // A page is dragged by one pointer at a time; a second finger on it can still press.
        if (!pointer.Scroller || pointer.Scroller->_held) return false;
        const Vec2 way = pointer.Last - pointer.Start, range = pointer.Scroller->_range;
        return (range.x > 0 && std::abs(way.x) > DRAG_THRESHOLD) || (range.y > 0 && std::abs(way.y) > DRAG_THRESHOLD);
    }

    static void Press(TouchArea& area) {
        ++area._fingersOnIt;
        if (++area._fingers == 1) area.OnPress.Raise();
    }

    static void Lift(Pointer& pointer, bool mayClick) {
        // Taken out before any handler runs, so that a second call for this pointer finds no area
        // and the counts drop only once.
        const Ref<TouchArea> area = std::exchange(pointer.Area, nullptr);
        if (!area) return;
        area->_fingersOnIt -= pointer.OnArea;
        if (--area->_fingers > 0) return;
        area->OnRelease.Raise();
        // The area is tested again, because a handler of `OnRelease` may have done away with it.
        if (mayClick && pointer.OnArea && area && !IsCovered(*area, pointer)) area->Click();
    }

    /// Another finger may have opened a window over it, and what lies under a window expects no clicks.
    static bool IsCovered(const TouchArea& area, const Pointer& pointer) {
        frame::LayOutWidgets();
        const auto reaches = [&](Vec2 point) { return HitTest(point).Area.Get() == &area; };
        // One reachable point is enough for a click: the control may have moved from under the
        // start, or be covered only in part.
        return !reaches(pointer.Start) && !reaches(area.GetObject().Get<Widget>()->VisibleRect().Center());
    }

    void End(const Held& pointer, bool mayClick) {
        // A handler may already have ended this pointer, and then there is nothing left to do. The
        // caller must pass a `Held` of its own, not a reference into `_pointers`, since erasing
        // would change it.
        if (std::erase(_pointers, pointer) == 0) return;
        if (pointer->Scrolling && pointer->Scroller) pointer->Scroller->_held = false;
        pointer->Scroller = nullptr;
        Lift(*pointer, mayClick);
    }

    template <class Condition>
    void ReleaseIf(const Condition& condition) {
        // Goes over a copy, because `End` and the handlers that it calls change the list.
        for (const Held& pointer : std::vector(_pointers))
            if (condition(*pointer)) End(pointer, false);
    }

    void BeginInWorld(const Touch& touch) {
        // If the finger's last touch was never ended, it is cancelled before a new one opens.
        MoveInWorld({touch.Finger, TouchPhase::Cancelled, touch.Position});
        if (!Application::Current().IsGamePaused()) World.push_back(touch);
    }

    void MoveInWorld(const Touch& touch) {
        for (Touch& known : World) {
            if (known.Finger != touch.Finger || IsOver(known.Phase)) continue;
            // A touch still in `Began` is not overwritten, or nobody would see it begin: moves are
            // dropped and an ending waits. A tap posted within one frame is thus `Began` in the
            // first, `Ended` in the second and gone in the third.
            if (known.Phase != TouchPhase::Began)
                known = touch;
            else if (IsOver(touch.Phase))
                _worldEndings.push_back(touch);
        }
    }

    void AgeWorldTouches() {
        std::erase_if(World, [](const Touch& touch) { return IsOver(touch.Phase); });
        const bool paused = Application::Current().IsGamePaused();
        for (Touch& touch : World) touch.Phase = paused ? TouchPhase::Cancelled : TouchPhase::Stationary;
        for (const Touch& ending : std::exchange(_worldEndings, {})) {
            // The oldest only: the same finger may have come down again.
            const auto open = [&](const Touch& touch) { return touch.Finger == ending.Finger && !IsOver(touch.Phase); };
            if (const auto known = std::find_if(World.begin(), World.end(), open); known != World.end())
                *known = ending;
        }
    }

    std::vector<Held> _pointers;
    /// Those of touches that have yet to be seen beginning.
    std::vector<Touch> _worldEndings;
};

void TouchArea::BeforeDisable() {
    // Raises `OnRelease` if no other finger remains, but never clicks.
    if (IsPressed()) AppState<Pointers>().Release(*this);
}

const std::vector<Touch>& Input::WorldTouches() {
    return AppState<Pointers>().World;
}

void Input::Post(const Touch& touch) {
    AppState<Pointers>().Posted.emplace_back(touch);
}

void Input::PostKey(std::string key, bool down) {
    AppState<Pointers>().Posted.emplace_back(KeyChange{std::move(key), down});
}

void Input::PostWheel(Vec2 position, float notches) {
    AppState<Pointers>().Posted.emplace_back(WheelTurn{position, notches});
}

void frame::DispatchPointers() {
    AppState<Pointers>().Dispatch();
}

void frame::ReleasePointers() {
    AppState<Pointers>().ReleaseAll();
}

} // namespace engine
