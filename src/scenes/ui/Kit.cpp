/*
 * Turns a Layout into objects with widgets, pictures, text and controls on them. The widget
 * builders fill in what the caller left at USUAL or without a skin, then end in AddWidget, which
 * makes the child. Larger controls are put together from smaller ones, and CaptionOf, IconOf,
 * ContentOf and FrameOf find the parts again by child name or by place in the tree, so those names
 * and that nesting must stay as they are built here. What has to keep up with the running game is
 * refreshed by a Follower component.
 */
#include "scenes/ui/Kit.h"

#include "engine/scene/Scenes.h"

namespace game::ui {

namespace {

constexpr Vec2 WHOLE{FILL, FILL};
constexpr float SCROLL_BAR_WIDTH = 10;
constexpr float SCROLL_BAR_GAP = 4;
/// A button's face is this far above the middle of its picture.
constexpr float BUTTON_LIP = 4;

// Fills in each axis on its own: a button asked for {FILL, USUAL} with a usual size of {200, 64}
// becomes {FILL, 64}. Going through it twice does no harm, as the second pass finds no USUAL left;
// Panel relies on that when Box applies WHOLE again.
Layout Or(Layout layout, Vec2 size, Skin skin = {}) {
    for (const int axis : {0, 1})
        if (layout.size[axis] == USUAL) layout.size[axis] = size[axis];
    // A skin counts as given by its sprite, so a layout that sets a tint alone still gets the
    // whole default skin.
    if (!layout.skin.sprite) layout.skin = skin;
    return layout;
}

Layout OrPadded(Layout layout, Edges padding) {
    // Padding that adds up to zero counts as not given, so a caller cannot ask these buttons for
    // no padding at all.
    if (layout.padding.Total() == Vec2{0, 0}) layout.padding = padding;
    return layout;
}

// The size goes into Place as it is, so USUAL must have been replaced before this is called.
Object& AddWidget(Object& parent, std::string name, const Layout& layout, Flow flow = Flow::Anchored) {
    Object& object = parent.AddChild(std::move(name));
    object.Add<Widget>(Place{layout.anchor, layout.offset, layout.size, layout.margin, layout.floating},
                       Arrangement{flow, layout.padding, layout.gap, layout.justify, layout.cell});
    // Without a sprite there is no Image on the object, which is why Skinned may only be used with
    // a layout that has a skin.
    if (layout.skin.sprite)
        object.Add<Image>(Art(layout.skin.sprite).sprite, ImageMode::Stretch).Color = layout.skin.tint;
    return object;
}

Image& Skinned(Object& parent, std::string name, const Layout& layout) {
    return *Box(parent, std::move(name), layout).Get<Image>();
}

/// An icon at its own size, or smaller where its button is.
void AddIcon(Button& button, const Art& icon, Vec2 size = {FIT, FIT}) {
    Picture(button.GetObject(), "Icon", icon, {.size = size}).GetObject().Get<Widget>()->Confined = true;
}

// Looks through direct children and takes the first of that name. A missing child throws, but one
// that is found must carry a T, since the result is dereferenced unchecked.
template <class T>
T& ChildOf(const Button& button, std::string_view name) {
    for (const auto& child : button.GetObject().Children())
        if (child->Name == name) return *child->Get<T>();
    throw std::logic_error(fmt::format("{} has no {}", button.GetObject().Path(), name));
}

// Lays two pictures over the same area: a faint one at 0.16 alpha that stays whole, and over it
// the one returned for the slider to fill.
Image& AddFill(Object& trough, Color color) {
    Skinned(trough, "Spent", {.margin = 2, .floating = true, .skin = {"ui/bar_fill", color.WithAlpha(0.16f)}});
    return Skinned(trough, "Fill", {.margin = 2, .floating = true, .skin = {"ui/bar_fill", color}});
}

// Refreshes on being enabled as well as in LateUpdate, so an object just shown does not wait for
// the next update with old values. The function is called unchecked and must not be empty.
class Follower final : public Component {
public:
    explicit Follower(std::function<void()> refresh) : _refresh(std::move(refresh)) {}

private:
    void OnEnable() override { _refresh(); }
    void LateUpdate() override { _refresh(); }

    std::function<void()> _refresh;
};

} // namespace

void Follow(Object& object, std::function<void()> refresh) {
    object.Add<Follower>(std::move(refresh));
}

void HoldControls(Object& row, float height) {
    // Growth is asked for anew at each refresh, so the row follows a change of screen. With a
    // least side of 70, a height of 56 becomes 56 + 14 = 70; with a least side of 0 it stays 56.
    const auto hold = [widget = row.Get<Widget>(), height] { widget->Place.size.y = height + Growth(height); };
    hold();
    Follow(row, hold);
}

// Fades the screen through a Group instead of switching it off, because the Follower sits on the
// screen itself and would stop with it, leaving nothing to bring it back.
void HideBehind(Object& screen, Object& window) {
    Follow(screen,
           [group = Ref(screen.Add<Group>()), window = Ref(window)] { group->Alpha = window->ActiveSelf() ? 0 : 1; });
}

Object& Screen(std::string name, int order, bool safeArea) {
    Object& screen = Scenes::Create(std::move(name));
    screen.Add<Canvas>(CanvasSettings{.order = order, .safeArea = safeArea});
    return screen;
}

Object& Screen(Object& parent, std::string name, int order) {
    Object& screen = parent.AddChild(std::move(name));
    screen.Add<Canvas>(CanvasSettings{.order = order});
    return screen;
}

bool ScreenLooksSmall() {
    return TouchArea::LeastLaidOutSide() > 0;
}

float Growth(float side) {
    // Never negative: with a least side of 80, a side of 64 grows by 16 and one of 140 by 0.
    return std::max(TouchArea::LeastLaidOutSide() - side, 0.0f);
}

Object& WorldCanvas(Object& parent, std::string name, int sortingOrder, Vec2 localPosition) {
    Object& canvas = parent.AddChild(std::move(name), localPosition);
    canvas.Add<Canvas>(CanvasSettings{.world = true, .order = sortingOrder});
    return canvas;
}

Object& Box(Object& parent, std::string name, const Layout& layout) {
    return AddWidget(parent, std::move(name), Or(layout, WHOLE));
}

Object& Row(Object& parent, std::string name, const Layout& layout) {
    return AddWidget(parent, std::move(name), Or(layout, WHOLE), Flow::Row);
}

Object& Column(Object& parent, std::string name, const Layout& layout) {
    return AddWidget(parent, std::move(name), Or(layout, WHOLE), Flow::Column);
}

Object& Grid(Object& parent, std::string name, const Layout& layout) {
    return AddWidget(parent, std::move(name), Or(layout, {FILL, FIT}), Flow::Grid);
}

Object& Panel(Object& parent, std::string name, const Layout& layout) {
    Image& back = Skinned(parent, std::move(name), Or(layout, WHOLE, skins::PANEL));
    back.BlocksTouches = true;
    return back.GetObject();
}

void Spacer(Object& parent) {
    Box(parent, "Spacer");
}

Image& Backdrop(Object& parent, std::string name, Color color) {
    Image& shade = Skinned(parent, std::move(name), {.floating = true, .skin = skins::PLAIN.Tinted(color)});
    shade.BlocksTouches = shade.FullScreen = true;
    return shade;
}

Text& Label(Object& parent, std::string name, std::string text, const TextStyle& style, const Layout& layout) {
    // Wrapping needs a width to break lines at, so such a label fills its parent where others fit
    // their text.
    return AddWidget(parent, std::move(name), Or(layout, {style.wrap ? FILL : FIT, FIT}))
        .Add<Text>(std::move(text), style);
}

Image& Picture(Object& parent, std::string name, const Art& art, const Layout& layout) {
    Layout bare = Or(layout, {FIT, FIT});
    // A skin would put a second Image on the same object, beside the one for the art.
    bare.skin = {};
    return AddWidget(parent, std::move(name), bare).Add<Image>(art.sprite);
}

Image& Selection(Object& parent, std::string name) {
    // The negative margin carries the outline 2 past the parent's edges, and floating keeps it out
    // of the parent's flow.
    return Skinned(parent, std::move(name), {.margin = -2, .floating = true, .skin = skins::SELECTION});
}

Button& BoxButton(Object& parent, std::string name, const Layout& layout, Flow flow) {
    Object& object = AddWidget(parent, std::move(name), Or(layout, WHOLE), flow);
    auto& button = object.Add<Button>();
    // This is the skin's picture, so a button without a skin has none of its own here.
    button.Image = object.Get<Image>();
    return button;
}

Button& TextButton(Object& parent, std::string name, std::string caption, const Layout& layout, const Art& icon) {
    // The larger last edge, 8 against 4, moves the contents up towards the button's face.
    Layout row = OrPadded(Or(layout, {200, 64}, skins::BUTTON), {10, 4, 10, 4 + BUTTON_LIP});
    // Centres the contents whatever justify the caller gave; a gap of 0 counts as not given and
    // becomes 6.
    row.justify = 0.5f;
    if (row.gap == 0) row.gap = 6;
    auto& button = BoxButton(parent, std::move(name), row, Flow::Row);
    // Added before the caption, as the row sets out its children in order.
    if (icon.sprite) AddIcon(button, icon, {36, 36});
    // Read from `row`, where the default skin is already filled in; `layout` may still have none.
    // Both styles have the same size, so a button's skin does not change the size of its caption.
    const TextStyle style = row.skin.light ? fonts::INKED : fonts::Sized(fonts::BODY, fonts::INKED.size);
    Label(button.GetObject(), "Caption", std::move(caption), style, {.size = {FIT, FIT}});
    return button;
}

// At the usual size the padding leaves the icon 72 - 16 = 56 by 64 - 16 = 48.
Button& IconButton(Object& parent, std::string name, const Art& icon, const Layout& layout) {
    auto& button = BoxButton(parent, std::move(name),
                             OrPadded(Or(layout, {72, 64}, skins::BUTTON_DARK), {8, 6, 8, 6 + BUTTON_LIP}));
    AddIcon(button, icon);
    return button;
}

Button& RoundButton(Object& parent, std::string name, const Art& icon, const Layout& layout) {
    auto& button = BoxButton(parent, std::move(name), OrPadded(Or(layout, {140, 140}, skins::ROUND_BUTTON), 18));
    AddIcon(button, icon);
    return button;
}

Text& CaptionOf(const Button& button) {
    return ChildOf<Text>(button, "Caption");
}

Image& IconOf(const Button& button) {
    return ChildOf<Image>(button, "Icon");
}

Slider& Bar(Object& parent, std::string name, Color color, const Layout& layout) {
    Object& trough = Box(parent, std::move(name), Or(layout, {FILL, 24}, skins::BAR_BACK));
    auto& bar = trough.Add<Slider>();
    bar.Fill = AddFill(trough, color);
    return bar;
}

Slider& DragSlider(Object& parent, std::string name, const Layout& layout) {
    Object& object = Box(parent, std::move(name), Or(layout, {FILL, SLIDER_HEIGHT}));
    auto& slider = object.Add<Slider>();
    slider.Interactable = true;
    // The slider sits on the outer object, 56 high, so there is more to touch than the 20 of the
    // trough. The side margins leave the knob room at both ends.
    slider.Fill = AddFill(Box(object, "Trough", {.size = {FILL, 20}, .margin = {20, 0}, .skin = skins::BAR_BACK}),
                          palette::AMBER);
    slider.Handle = Picture(object, "Knob", "ui/knob").GetObject().Get<Widget>();
    return slider;
}

ScrollView& ScrollPage(Object& parent, std::string name, Flow flow, const Layout& layout) {
    // The caller's layout is split: place, size, margin and skin go to the frame, while padding,
    // gap and cell go to the content. Its justify is used by neither.
    Layout outer = layout;
    outer.padding = layout.skin.sprite ? 4 : 0;
    outer.gap = SCROLL_BAR_GAP;
    outer.justify = 0;
    Object& frame = Row(parent, std::move(name), outer);

    Object& view = Box(frame, "View");
    auto& page = view.Add<ScrollView>();
    // Fills the view's width but is as high as its items, so it can grow past the view, which is
    // what there is to scroll.
    const Layout content{.size = {FILL, FIT}, .padding = layout.padding, .gap = layout.gap, .cell = layout.cell};
    page.Content = AddWidget(view, "Content", content, flow).Get<Widget>();

    Object& track =
        Box(frame, "Track", {.size = {SCROLL_BAR_WIDTH, FILL}, .margin = {0, 6, 4, 6}, .skin = {"ui/scroll_track"}});
    page.Thumb = Box(track, "Thumb", {.skin = {"ui/scroll_thumb"}}).Get<Widget>();
    return page;
}

Object& ContentOf(const ScrollView& page) {
    return page.Content->GetObject();
}

Object& FrameOf(const ScrollView& page) {
    // Holds because ScrollPage puts the view directly under the frame.
    return *page.GetObject().Parent();
}

} // namespace game::ui
