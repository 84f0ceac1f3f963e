#include "engine/graphics/Camera.h"
#include "playtest/monkey/Monkey.h"
#include "playtest/monkey/Situation.h"

namespace playtest {

namespace {
constexpr std::size_t MOST_FINGERS = 5;
}

void Monkey::Touch(Vec2 position, int beats) {
    if (_fingers.size() == MOST_FINGERS) Lift(_fingers.begin()->first);
    ++_tally["touches"];
    _fingers[++_lastFinger] = {position, beats};
    Do("finger {} down {:.0f} {:.0f}", _lastFinger, position.x, position.y);
    // Down and up within one frame.
    if (beats == 1 && _dice.OneIn(5)) Lift(_lastFinger);
}

void Monkey::Touch(std::string_view control, int beats) {
    for (const auto& object : _controls)
        if (object && object->Name == control) return Touch(MiddleOf(*object), beats);
}

void Monkey::TouchAnyControl() {
    if (_controls.empty()) return;
    // What leads deeper gets more touches than what leads away, or little would ever be bought.
    Ref<Object> control = _dice.AnyOf(_controls);
    if (control->Name == "Close" || control->Name.ends_with("Tab")) control = _dice.AnyOf(_controls);
    const Rect rect = control->Get<Widget>()->VisibleRect();
    const float along = float(_dice.Between(5, 95)) / 100;
    Touch({Lerp(rect.Min.x, rect.Max.x, along), rect.Center().y}, _dice.AnyOf({1, 1, 1, 1, 1, 2, 3, 12}));
}

void Monkey::Swipe() {
    const Vec2 from = AnyPoint();
    Touch(from, 2);
    Move(_lastFinger, AnyPoint());
}

void Monkey::Move(int id, Vec2 position) {
    _fingers.at(id).Position = position;
    Do("finger {} move {:.0f} {:.0f}", id, position.x, position.y);
}

void Monkey::MoveFingers() {
    for (const auto& [id, finger] : std::map(_fingers)) {
        if (--_fingers.at(id).BeatsLeft <= 0)
            Lift(id);
        else if (_dice.OneIn(30))
            Move(id, finger.Position + (AnyPoint() - finger.Position) * 0.2f);
    }
}

void Monkey::Lift(int id) {
    const Vec2 position = _fingers.extract(id).mapped().Position;
    Do("finger {} {} {:.0f} {:.0f}", id, _dice.OneIn(30) ? "cancel" : "up", position.x, position.y);
}

void Monkey::LiftAll() {
    while (!_fingers.empty()) Lift(_fingers.begin()->first);
}

Vec2 Monkey::AnyPoint() {
    return {_dice.Between(0, int(Screen::Size().x)), _dice.Between(0, int(Screen::Size().y))};
}

} // namespace playtest
