#pragma once

#include "engine/ui/Controls.h"
#include "scenes/ui/Skin.h"

// The words in which screens are written. Each adds a named child to `parent` and returns what is most wanted of it.
//
//     auto& card = ui::Column(page, "Magnum", {.padding = 12, .gap = 4, .skin = ui::skins::CARD});
//     ui::Label(card, "Title", weapon.title, ui::fonts::HEADING);
//     ui::Picture(card, "Picture", weapon.sprite, {.size = {FILL, FILL}});
//     auto& actions = ui::Row(card, "Actions", {.size = {FILL, 56}, .gap = 8});
//     item.StatsButton = ui::IconButton(actions, "Stats", ui::icons::STATS);
//     item.ActionButton = ui::TextButton(actions, "Action", "Equip", {.size = {FILL, FILL}});

namespace game::ui {

/// As a width or height: what is usual for that kind of widget, as each function below says.
inline constexpr float USUAL = -3;

/// A widget's `Place`, its `Arrangement` and its skin, in one list.
struct Layout {
    Vec2 anchor = anchors::CENTER;
    Vec2 offset{0, 0};
    Vec2 size{USUAL, USUAL};
    Edges margin;
    bool floating = false;
    Edges padding;
    float gap = 0;
    float justify = 0;
    Vec2 cell{100, 100};
    Skin skin;
};

/// A sprite, or the name of one.
struct Art {
    Art() = default;
    Art(Sprite picture) : sprite(picture) {}
    Art(const char* name) : sprite(Sprite::Load(std::string_view(name))) {}
    Art(const std::string& name) : Art(name.c_str()) {}

    Sprite sprite;
};

/// Where controls are laid out larger than they are drawn on a desktop, on a phone held sideways that is 411 CSS pixels
/// high or less.
bool ScreenLooksSmall();
/// How much larger than `side` a control is laid out, which it is only on a screen that looks small.
float Growth(float side);

/// A new root object with a screen canvas.
Object& Screen(std::string name, int order, bool safeArea = true);
/// The same as a child, which is shown, hidden and kept with its parent.
Object& Screen(Object& parent, std::string name, int order);
/// A child whose widgets stand around it in the world.
Object& WorldCanvas(Object& parent, std::string name, int sortingOrder, Vec2 localPosition = {0, 0});

/// Runs `refresh` before each frame in which `object` is shown: for dressing that follows what the presenters write,
/// and for places that follow the screen's shape.
void Follow(Object& object, std::function<void()> refresh);
/// Keeps a row of controls `height` high, or as much higher as they are laid out on a screen that looks small.
void HoldControls(Object& row, float height);
/// Leaves `screen` undrawn while `window` is open.
void HideBehind(Object& screen, Object& window);

// Containers fill their parent unless told otherwise. Their skin is the `Image` on their own object.

/// Its children hang on their anchors.
Object& Box(Object& parent, std::string name, const Layout& layout = {});
Object& Row(Object& parent, std::string name, const Layout& layout = {});
Object& Column(Object& parent, std::string name, const Layout& layout = {});
/// As high as its rows need.
Object& Grid(Object& parent, std::string name, const Layout& layout = {});
/// A box that stops touches; a steel panel unless the layout has a skin.
Object& Panel(Object& parent, std::string name, const Layout& layout = {});
/// Takes up what a row or column has left.
void Spacer(Object& parent);
/// Dims the whole screen, unsafe edges too, and stops all touches and keys. A window goes inside it, and still lies
/// in the safe area.
Image& Backdrop(Object& parent, std::string name, Color color = palette::SHADE.WithAlpha(0.7f));

/// As large as its text; one that wraps is as wide as its parent.
Text& Label(Object& parent, std::string name, std::string text, const TextStyle& style = fonts::BODY,
            const Layout& layout = {});
/// At the picture's own size; given a size, as large as fits in it. Give a size to one whose sprite will change.
Image& Picture(Object& parent, std::string name, const Art& art, const Layout& layout = {});
/// The amber outline over a card or slot.
Image& Selection(Object& parent, std::string name = "Selection");

/// An empty button that fills its parent, for a card, slot or tab: its content goes on `GetObject()`.
Button& BoxButton(Object& parent, std::string name, const Layout& layout = {}, Flow flow = Flow::Anchored);
/// Amber, 200 by 64, with a child "Caption", and before that a child "Icon" if one is given.
Button& TextButton(Object& parent, std::string name, std::string caption = "", const Layout& layout = {},
                   const Art& icon = {});
/// Dark, 72 by 64, with a child "Icon".
Button& IconButton(Object& parent, std::string name, const Art& icon, const Layout& layout = {});
/// 140 across, with a child "Icon".
Button& RoundButton(Object& parent, std::string name, const Art& icon, const Layout& layout = {});
Text& CaptionOf(const Button& button);
Image& IconOf(const Button& button);

/// A gauge as wide as its parent and 24 high. A label on its object is drawn over its `Fill`.
Slider& Bar(Object& parent, std::string name, Color color, const Layout& layout = {});
inline constexpr float SLIDER_HEIGHT = 56;
/// A bar with a knob, which a finger sets; as wide as its parent and `SLIDER_HEIGHT` high.
Slider& DragSlider(Object& parent, std::string name, const Layout& layout = {});

/// A page that scrolls up and down beside its scroll bar. The layout's padding, gap and cell arrange the content, which
/// goes on `ContentOf(page)`. The view is a child of the object called `name`, which `FrameOf` gives.
ScrollView& ScrollPage(Object& parent, std::string name, Flow flow = Flow::Column, const Layout& layout = {});
Object& ContentOf(const ScrollView& page);
/// What to switch on and off to show and hide the page.
Object& FrameOf(const ScrollView& page);

} // namespace game::ui
