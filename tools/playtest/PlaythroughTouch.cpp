/*
 * Turns taps, presses, drags and walks into touches posted to the game's input, and runs frames in
 * between so that the game can act on them. Press puts a finger down and files it in `_fingers`,
 * where it stays until Release takes it out; holding, tapping and walking are built on that pair.
 * Drag and ScrollTo go through Swipe instead, whose finger lasts only for the call and is not in
 * the map. Both kinds take their ids from `_lastFinger`, which only counts up here.
 */
#include "engine/ui/Input.h"
#include "playtest/Playthrough.h"

#include <glm/common.hpp>

namespace playtest {
namespace {

constexpr float TAP_SECONDS = 0.05f;
constexpr int SWIPE_FRAMES = 10;
/// A finger that rests this long before it lifts leaves the page where it is.
constexpr float SWIPE_REST_SECONDS = 0.4f;
constexpr float SHORTEST_SWIPE = 30;
constexpr int MOST_SWIPES = 60;

// In world units.
constexpr float NEAR_ENOUGH = 0.1f;
constexpr float TELEPORT_DISTANCE = 4;
/// A hero who gets no nearer in this time is stuck.
constexpr float PATIENCE_SECONDS = 3;
/// Longer than the gap within which a second press is a dash.
constexpr float WALK_PAUSE_SECONDS = 0.35f;

} // namespace

void Playthrough::Press(const Object& target) {
    const Ref<const Object> pressed = target;
    if (_fingers.contains(pressed)) throw Failure("{} is pressed already", target.Path());
    ScrollTo(target);
    const Finger finger{++_lastFinger, RequireTouchPoint(*pressed)};
    _fingers[pressed] = finger;
    Input::Post({finger.Id, TouchPhase::Began, finger.Position});
    Step();
}

void Playthrough::Release(const Ref<const Object>& target) {
    // Taken out of the map, so that the object can be pressed again. The finger lifts where it
    // came down, even if the object has moved since.
    const auto finger = _fingers.extract(target);
    if (!finger) throw Failure("that is not pressed");
    Input::Post({finger.mapped().Id, TouchPhase::Ended, finger.mapped().Position});
    Step();
}

void Playthrough::Press(std::string_view name) {
    const Ref<const Object> target = FindNamed(name);
    Press(*target);
    _fingers[target].Name = name;
}

// The name may stand for another object by now, or for none.
void Playthrough::Release(std::string_view name) {
    const auto held = std::find_if(_fingers.begin(), _fingers.end(), [&](auto& f) { return f.second.Name == name; });
    if (held == _fingers.end()) throw Failure("\"{}\" is not pressed", name);
    // A copy, because the entry that holds this key is about to be removed.
    Release(Ref(held->first));
}

void Playthrough::Hold(const Object& target, float seconds) {
    const Ref<const Object> held = target;
    Press(target);
    // Press has already run one frame. At 1/60 s a tap of 0.05 s is that frame and 0.033 s more.
    Wait(seconds - Settings.frameSeconds);
    Release(held);
}

void Playthrough::Tap(const Object& target) {
    Hold(target, TAP_SECONDS);
}

void Playthrough::Drag(const Object& target, Vec2 by) {
    const Ref<const Object> dragged = target;
    ScrollTo(target);
    Swipe(RequireTouchPoint(*dragged), by);
}

void Playthrough::Swipe(Vec2 from, Vec2 by) {
    const int finger = ++_lastFinger;
    Input::Post({finger, TouchPhase::Began, from});
    for (int frame = 1; frame <= SWIPE_FRAMES; ++frame) {
        Step();
        Input::Post({finger, TouchPhase::Moved, from + by * (float(frame) / SWIPE_FRAMES)});
    }
    Wait(SWIPE_REST_SECONDS);
    Input::Post({finger, TouchPhase::Ended, from + by});
    Step();
}

void Playthrough::ScrollTo(const Object& target) {
    const auto scroller = ScrollerOf(target);
    if (!scroller) return;
    const auto widget = target.Get<Widget>();
    for (int swipe = 0; swipe < MOST_SWIPES; ++swipe) {
        const Rect view = scroller->GetObject().Get<Widget>()->VisibleRect(), rect = widget->ScreenRect();
        // In sight means wholly inside the view: with a view of 400 and a widget of 100 the
        // centres may be 151 apart. A widget of 600 counts once it fills the view, give or take a
        // pixel.
        const Vec2 slack = glm::abs(view.Size() - rect.Size()) * 0.5f + 1.0f;
        Vec2 way = glm::clamp(view.Center() - rect.Center(), view.Size() * -0.9f, view.Size() * 0.9f);
        for (const int axis : {0, 1}) {
            const bool inSight = std::abs(view.Center()[axis] - rect.Center()[axis]) <= slack[axis];
            way[axis] = inSight ? 0 : std::copysign(std::max(std::abs(way[axis]), SHORTEST_SWIPE), way[axis]);
        }
        if (way == Vec2{0, 0}) return;
        Swipe(RequireTouchPoint(scroller->GetObject()), way);
        // The swipe moved the widget by less than a pixel, so the page goes no further and more
        // swipes would not help.
        if (Distance(widget->ScreenRect().Min, rect.Min) < 1) return;
    }
}

void Playthrough::WalkTo(float x) {
    Walk(x, [] { return false; });
}

void Playthrough::WalkTo(const Object& target) {
    Walk(target.Position().x, [goal = Ref(target)] { return !goal || !goal->ActiveInHierarchy(); });
}

void Playthrough::Walk(float x, const std::function<bool()>& arrived) {
    const Ref<Object> hero = Hero();
    const float direction = x > hero->Position().x ? 1 : -1;
    // Positive while the goal is ahead. On a walk from 2 to 5 it is -0.3 at 5.3, so overshooting
    // counts as arriving.
    const auto remaining = [&] { return (x - hero->Position().x) * direction; };
    if (remaining() <= NEAR_ENOUGH) return;
    const Ref<const Object> button = ControlWithKey(direction > 0 ? "D" : "A");
    if (!button) throw Failure("the walk buttons are hidden");

    Vec2 last = hero->Position();
    const auto isOver = [&] {
        if (!hero || arrived() || remaining() <= NEAR_ENOUGH) return true;
        return Distance(std::exchange(last, hero->Position()), hero->Position()) > TELEPORT_DISTANCE;
    };
    float before = remaining();
    Press(*button);
    while (!WaitUntil(isOver, PATIENCE_SECONDS)) {
        // Some progress buys another three seconds, so a long walk has no limit as a whole.
        if (std::exchange(before, remaining()) - remaining() > NEAR_ENOUGH) continue;
        Release(button);
        throw Failure("the hero is stuck at {:.2f} on his way to {:.2f}", hero->Position().x, x);
    }
    Release(button);
    Wait(WALK_PAUSE_SECONDS);
}

} // namespace playtest
