/*
 * Turns touches into the behaviour of buttons, sliders and scroll views, and their state into what
 * the layout draws. Sliders and scroll views keep their position as a bounded value or share, from
 * which the pixels are worked out. For scrolling, `PlaceContent` measures how far the content can
 * move, `Shift` moves it within that range, and `Update` keeps the speed that carries it on after
 * release; until a layout has set the range, nothing scrolls.
 */
#include "engine/ui/Controls.h"

#include "engine/base/AppState.h"
#include "engine/base/Time.h"
#include "engine/graphics/Camera.h"

#include <glm/common.hpp>

namespace engine {

namespace {

constexpr Color PRESSED_SHADE{0.74f, 0.74f, 0.74f, 1};
constexpr Color LOCKED_SHADE{0.5f, 0.5f, 0.52f, 1};
constexpr Vec2 PRESSED_SINK{0, 3};

constexpr float FINGERTIP_POINTS = 48;
constexpr float LEAST_SIDE = 84;

/// The share of its speed that a flung page keeps after a second.
constexpr float GLIDE = 0.04f;
/// How quickly a dragged page's speed follows the finger's, per second.
constexpr float GRIP = 20;
constexpr float LEAST_SPEED = 10;
constexpr float LEAST_THUMB_SHARE = 0.1f;

struct AnyClick {
    Event<Button&> Clicked;
};

} // namespace

float TouchArea::LeastSide() {
    return std::max(LEAST_SIDE, FINGERTIP_POINTS * Screen::PointSize());
}

float TouchArea::LeastLaidOutSide() {
    const float side = FINGERTIP_POINTS * Screen::PointSize();
    // Zero sets no minimum: at 1.5 pixels a point a fingertip is 72, which gives 0, while at 2 it
    // is 96 and that is returned.
    return side > LEAST_SIDE ? side : 0;
}

bool TouchArea::IsPressed() const {
    return _fingers > 0;
}

Event<Button&>& Button::OnAnyClick() {
    return AppState<AnyClick>().Clicked;
}

void Button::Decorate(Placement& placement) {
    if (!Interactable) {
        placement.Tint = placement.Tint * LOCKED_SHADE;
    } else if (IsHeld()) {
        placement.Tint = placement.Tint * PRESSED_SHADE;
        placement.ToCanvas.Origin += PRESSED_SINK;
    }
}

void Button::Click() {
    if (!Interactable) return;
    OnAnyClick().Raise(*this);
    TouchArea::Click();
}

void Slider::SetValue(float value) {
    const float before = _value;
    SetValueWithoutNotify(value);
    // Compared after rounding and clamping, so asking for 7 on a slider already at its bound of 5
    // raises nothing.
    if (_value != before) OnValueChanged.Raise(_value);
}

void Slider::SetValueWithoutNotify(float value) {
    _value = std::max(0.0f, std::min(WholeNumbers ? std::round(value) : value, _max));
    Show();
}

float Slider::MaxValue() const {
    return _max;
}

void Slider::SetMaxValue(float value) {
    _max = value;
    // Setting the value again clamps it to the new bound: at 8, a bound of 5 makes it 5 and raises
    // the event.
    SetValue(_value);
}

void Slider::Decorate(Placement& placement) {
    Show();
}

bool Slider::Follow(Vec2 point) {
    // The handle's middle, which is what the finger holds, stops half a handle short of each end.
    const float width = GetObject().Get<Widget>()->Size().x;
    const float handle = Handle ? Handle->Size().x : 0;
    // With a width of 200 and a handle of 40, a finger at 0.1 gives 0 and one at 0.5 gives half
    // the bound. The floor of 1 avoids dividing by zero when the handle is as wide as the slider.
    SetValue(_max * Clamp01((point.x * width - handle / 2) / std::max(width - handle, 1.0f)));
    return true;
}

void Slider::Show() const {
    const float share = _max > 0 ? _value / _max : 0;
    if (Fill) Fill->SetFillAmount(share);
    if (Handle) Handle->Place.anchor.x = share;
}

Vec2 ScrollView::ScrollPosition() const {
    return {_progress.x, 1 - _progress.y};
}

void ScrollView::SetScrollPosition(Vec2 position) {
    _progress = {Clamp01(position.x), Clamp01(1 - position.y)};
    _velocity = {0, 0};
}

Vec2 ScrollView::PlaceContent(const Rect& view, Vec2 position, Vec2 size) {
    _range = {0, 0};
    for (const int axis : {0, 1}) {
        if (Content->Place.size[axis] == FILL) continue;
        // Content of 1000 in a view of 400 can move 600; at a progress of 0.25 it starts 150
        // before the view's edge, and the thumb's share is 0.4.
        _range[axis] = std::max(size[axis] - view.Size()[axis], 0.0f);
        position[axis] = view.Min[axis] - _range[axis] * _progress[axis];
    }
    if (Thumb) {
        const Vec2 visible = glm::max(1.0f - _range / glm::max(size, 1.0f), LEAST_THUMB_SHARE);
        Thumb->Share = _range == Vec2{0, 0} ? Vec2{0, 0} : visible;
        Thumb->Place.anchor = _progress;
    }
    return position;
}

void ScrollView::OnDisable() {
    _velocity = {0, 0};
}

void ScrollView::Update() {
    const float seconds = Time::RealDelta();
    if (seconds <= 0) return;
    // Taken even when nothing is held, so that this movement does not count towards a later drag's
    // speed.
    const Vec2 dragged = std::exchange(_dragged, {0, 0});
    if (_held) {
        // At 60 frames a second the speed goes a third of the way each frame, so a finger that
        // rests before lifting leaves little to fling.
        _velocity = Lerp(_velocity, dragged / seconds, Clamp01(GRIP * seconds));
    } else if (Length(_velocity) > LEAST_SPEED) {
        const Vec2 before = _progress;
        Shift(_velocity * seconds);
        // Content that could not move has reached its end and stops. The power makes the slowing
        // independent of the frame rate: two half seconds keep 0.2 each, together 0.04.
        _velocity *= _progress == before ? 0 : std::pow(GLIDE, seconds);
    }
}

void ScrollView::Shift(Vec2 pixels) {
    for (const int axis : {0, 1})
        if (_range[axis] > 0) _progress[axis] = Clamp01(_progress[axis] - pixels[axis] / _range[axis]);
}

void ScrollView::Drag(Vec2 pixels) {
    _dragged += pixels;
    Shift(pixels);
}

} // namespace engine
