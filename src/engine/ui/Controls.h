#pragma once

#include "engine/base/Event.h"
#include "engine/ui/Image.h"

namespace engine {

/// Takes the touches on its widget, over at least `LeastSide()` by `LeastSide()` pixels where no other control is
/// nearer. A finger belongs to the area that it came down on until it lifts, is cancelled or the area is hidden; so
/// every press is followed by a release. With several fingers on it, it is pressed by the first and released by the
/// last.
class TouchArea : public WidgetPart {
public:
    /// In interface pixels: what a fingertip covers, 48 points, and never less than 84, which are 48 points on a screen
    /// 412 points high.
    static float LeastSide();
    /// What the layout makes its widget at least, wide and high. Where 84 pixels make a fingertip, a control may be
    /// drawn smaller, and its reach makes up for that; on a smaller screen it is drawn at the least side.
    static float LeastLaidOutSide();

    Event<> OnPress;
    Event<> OnRelease;
    /// The finger slid off while down.
    Event<> OnExit;
    /// After the release, if the finger lifted on the area, did not scroll a view, and nothing has come to cover it.
    Event<> OnClick;

    /// The keys that stand in for a finger on it while nothing covers it: "A", "Left", "Space", "1".
    std::vector<std::string> Keys;

    bool IsPressed() const;
    /// False when touches go through it.
    virtual bool TakesTouches() const { return true; }
    /// Changes how its widget and those below are drawn, once in each layout.
    virtual void Decorate(Placement& placement) {}

protected:
    /// Pressed by a finger that has not slid off.
    bool IsHeld() const { return _fingersOnIt > 0; }
    virtual void Click() { OnClick.Raise(); }
    /// A finger that came down on it is at this point, in shares of its size. True keeps it from scrolling a view.
    virtual bool Follow(Vec2 point) { return false; }

private:
    friend class Pointers;

    void BeforeDisable() override;

    int _fingers = 0;
    int _fingersOnIt = 0;
};

/// A touch area that shows when it is pressed or locked, by shading and sinking all that is on and below its object.
class Button final : public TouchArea {
public:
    /// False: dimmed, and no `OnClick`. Presses and releases are still reported.
    bool Interactable = true;
    /// The picture whose colour is the button's; may be unset.
    Ref<engine::Image> Image;

    /// Raised with every button's click, before its own handlers: for the click's sound.
    static Event<Button&>& OnAnyClick();

    void Decorate(Placement& placement) override;

private:
    void Click() override;
};

/// A value from 0 to a bound, shown as a bar.
class Slider final : public TouchArea {
public:
    /// Its fill amount follows the value.
    Ref<engine::Image> Fill;
    /// Its anchor follows the value; may be unset.
    Ref<Widget> Handle;
    /// False for a gauge, which touches go through.
    bool Interactable = false;
    bool WholeNumbers = false;
    Event<float> OnValueChanged;

    /// Kept within the bounds. Raises `OnValueChanged` when the value changes.
    void SetValue(float value);
    void SetValueWithoutNotify(float value);
    float MaxValue() const;
    void SetMaxValue(float value);

    bool TakesTouches() const override { return Interactable; }
    void Decorate(Placement& placement) override;

private:
    bool Follow(Vec2 point) override;
    void Show() const;

    float _value = 0;
    float _max = 1;
};

/// Shows a larger content through its own rectangle, dragged by a finger or turned by the wheel.
class ScrollView final : public WidgetPart {
public:
    /// A child whose size is `FIT` in the direction that scrolls.
    Ref<Widget> Content;
    /// Sized and placed along its parent to show the visible share; may be unset.
    Ref<Widget> Thumb;

    /// As scroll bars count: x from 0 at the left to 1, y from 1 at the top to 0.
    Vec2 ScrollPosition() const;
    void SetScrollPosition(Vec2 position);

    /// For the layout: where content of this size lies, given where it would lie if there were no scrolling.
    Vec2 PlaceContent(const Rect& view, Vec2 position, Vec2 size);

private:
    friend class Pointers;

    void OnDisable() override;
    void Update() override;
    /// Moves the content by this many pixels, as far as it goes.
    void Shift(Vec2 pixels);
    void Drag(Vec2 pixels);

    /// How far the content can move, and the share of that by which it has.
    Vec2 _range{0, 0};
    Vec2 _progress{0, 0};
    Vec2 _velocity{0, 0};
    Vec2 _dragged{0, 0};
    bool _held = false;
};

} // namespace engine
