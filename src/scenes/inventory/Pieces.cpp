/*
 * Builds the shared parts of the inventory's and the shop's screens: window frames, side panels,
 * dialogs, and pieces such as price buttons and caliber slots. One chain of measures feeds them:
 * the safe area gives the window's width and body height, these give the tabs' columns and the
 * shelf's width, and the shelf decides how wide the stats panel is. Builders create objects with
 * starting layouts, then hand callbacks to Follow that rewrite sizes and gaps from those measures.
 */
#include "scenes/inventory/Pieces.h"

#include "core/AdminCmds.h"
#include "engine/graphics/Camera.h"

#include <cctype>

namespace game::screens {

using namespace ui;

namespace {

constexpr float WIDEST_WINDOW = 1380;
constexpr float WINDOW_MARGIN = 8;
constexpr float WINDOW_PADDING = 18, WINDOW_TOP = 16, WINDOW_FOOT = 18;
constexpr float HEADER_HEIGHT = 72;
constexpr Vec2 CLOSE_SIZE{76, 60};
// It is both the gap in OpenWindow's header and a part of WalletMargin, so the wallet keeps clear
// of the close button by the same distance.
constexpr float HEADER_GAP = 12;
constexpr float SIDE_PANEL_WIDTH = 684;
constexpr float SIDE_PANEL_HEADER = 62;
/// The weight's plate where controls need more room: two lines of its text.
constexpr float SMALL_PLATE = 56;
/// A column of cards with its scroll bar, wide enough for a recipe's description in three lines.
constexpr float NARROWEST_SHELF = 340;

// Plays its sound on being enabled, so the places that show the object need no sound code of their
// own.
class Chime final : public Component {
public:
    explicit Chime(Sound sound) : _sound(sound) {}

private:
    void OnEnable() override { AdminCmds::PlayOneShotSound(_sound, true); }

    Sound _sound;
};

Button& CloseButton(Object& parent) {
    auto& button = IconButton(parent, "Close", icons::CLOSE, {.size = CLOSE_SIZE, .skin = skins::BUTTON_RED});
    SoundOnClick(button, "ui/close");
    return button;
}

void Grime(Object& window, Vec2 anchor, float x) {
    Picture(window, "Grime", "ui/grime", {.anchor = anchor, .offset = {x, 5}, .floating = true});
}

/// Where its header is higher, a window reaches the screen's top and bottom.
float WindowMarginY() {
    return ScreenLooksSmall() ? 0 : 10;
}

float WindowWidth() {
    return std::min(ScreenWidth() - 2 * WINDOW_MARGIN, WIDEST_WINDOW);
}

float WindowGap() {
    return ScreenLooksSmall() ? 4 : 8;
}

/// Between a full-size window's header and its foot, which its header's controls make shorter on a small screen.
float WindowBodyHeight() {
    // With a safe area 900 high, no growth and a screen that does not look small, 900 - 20 - 16 -
    // 72 - 8 - 18 = 766 remain.
    const float header = HEADER_HEIGHT + Growth(HEADER_HEIGHT);
    return engine::Screen::SafeArea().Size().y - 2 * WindowMarginY() - WINDOW_TOP - header - WindowGap() - WINDOW_FOOT;
}

// The close button is added after the heading, so the header ends with it. The body is created in
// the return statement, after the header, which puts it below in the window's column.
Dialog FurnishDialog(Object& root, Object& window, float headerHeight) {
    root.SetActive(false);
    auto& header = Row(window, "Header", {.padding = {6, 0, 0, 0}, .gap = 12});
    HoldControls(header, headerHeight);
    Picture(header, "Hazard", "ui/hazard");
    auto& heading = Row(header, "Heading", {.gap = 16});
    CloseOnClick(CloseButton(header), root);
    return {root, heading, Row(window, "Body", {.gap = 12})};
}

} // namespace

float WalletMargin() {
    return CLOSE_SIZE.x + Growth(CLOSE_SIZE.x) + HEADER_GAP;
}

float ScreenWidth() {
    return engine::Screen::SafeArea().Size().x;
}

int TabColumns() {
    // Where a fingertip is larger than a sixth of the height, the tabs take a second column, and share the height.
    const float least = TouchArea::LeastLaidOutSide();
    if (least <= 0) return 1;
    // Rows have one gap fewer than tabs, so a gap is added to the height before dividing. With a
    // body of 500, a gap of 2 and a least side of 100, 502 / 102 gives 4 rows, and (6 + 3) / 4
    // rounds up to 2 columns. The minimum of one row keeps the next line from dividing by zero.
    const int rows = std::max(int((WindowBodyHeight() + TabGap()) / (least + TabGap())), 1);
    return (SHOP_PAGES + rows - 1) / rows;
}

float TabGap() {
    return ScreenLooksSmall() ? 2 : 6;
}

Vec2 TabSize() {
    // The rows are counted anew from the columns, so that the tabs fill the height: 6 tabs in 2
    // columns make 3 rows, and a body of 500 with gaps of 2 gives (500 - 4) / 3, about 165.
    const int columns = TabColumns(), rows = (SHOP_PAGES + columns - 1) / columns;
    const float height = (WindowBodyHeight() - TabGap() * float(rows - 1)) / float(rows);
    return {columns == 1 ? TABS_WIDTH : TouchArea::LeastLaidOutSide(), height};
}

float TabsWidth() {
    const int columns = TabColumns();
    return float(columns) * (TabSize().x + TabGap()) - TabGap();
}

float ShelfWidth() {
    // The 10 is the gap of the body row in OpenWindow and has to change with it. At the widest,
    // with one column of tabs, 1380 - 36 - 124 - 10 = 1210.
    return WindowWidth() - 2 * WINDOW_PADDING - TabsWidth() - 10;
}

float StatsWidth() {
    // The panel keeps its 684 from a shelf of 1024 on. On a narrower one it takes the whole shelf,
    // which ShareShelf recognizes by the two widths being equal.
    return ShelfWidth() - SIDE_PANEL_WIDTH >= NARROWEST_SHELF ? SIDE_PANEL_WIDTH : ShelfWidth();
}

bool IsLong(Sprite picture) {
    return picture.Size().x > 2 * picture.Size().y;
}

Object& WindowFrame(Object& parent, const Skin& skin) {
    auto& frame = Column(parent, "Window",
                         {.margin = {0, 10},
                          .padding = {WINDOW_PADDING, WINDOW_TOP, WINDOW_PADDING, WINDOW_FOOT},
                          .gap = 8,
                          .skin = skin});
    Follow(frame, [widget = frame.Get<Widget>()] {
        widget->Place.size.x = WindowWidth();
        widget->Place.margin = {0, WindowMarginY()};
        widget->Arrangement.gap = WindowGap();
    });
    return frame;
}

Window OpenWindow(Object& backdrop, const std::string& title) {
    auto& window = WindowFrame(backdrop, skins::WINDOW);
    Grime(window, anchors::TOP_LEFT, 150);
    Grime(window, anchors::TOP_RIGHT, -130);

    auto& header = Row(window, "Header", {.padding = {6, 0, 0, 0}, .gap = HEADER_GAP});
    HoldControls(header, HEADER_HEIGHT);
    Picture(header, "Hazard", "ui/hazard");
    Label(header, "Title", title, fonts::TITLE);
    // The right margin of 310 is the stretch left free for the wallet, which stands over the
    // header and not in this row.
    auto& corner = Row(header, "Corner", {.margin = {0, 0, 310, 0}, .gap = 12, .justify = 1});
    auto& close = CloseButton(header);
    return {Row(window, "Body", {.gap = 10}), close, corner};
}

Dialog OpenSidePanel(Object& parent, std::string name) {
    auto& root = Backdrop(parent, std::move(name), colors::CLEAR).GetObject();
    CloseOnClick(BoxButton(root, "Outside"), root);
    auto& panel = Column(root, "Dialog", {.padding = {14, 10, 14, 14}, .gap = 8, .skin = skins::PANEL});
    // Without this, a tap on the panel would fall through to the Outside button and close it.
    panel.Get<Image>()->BlocksTouches = true;
    Follow(panel, [widget = panel.Get<Widget>()] {
        // It takes the window's body beside the cards, and leaves its header's controls in view. On a screen that
        // looks small its own header and buttons are higher, and it is packed tighter.
        const bool small = ScreenLooksSmall();
        widget->Arrangement.padding = small ? Edges{14, 6, 14, 8} : Edges{14, 10, 14, 14};
        widget->Arrangement.gap = small ? 4 : 8;
        widget->Place.size = {StatsWidth(), WindowBodyHeight()};
        // Offsets run from the middle of the screen. With a safe area 900 high and a body of 766,
        // the foot is 450 - 10 - 18 = 422 and the offset 422 - 383 = 39. Across, (1380 - 684) / 2
        // - 18 = 330 puts the right edge at 672, the window's inner edge.
        const float foot = engine::Screen::SafeArea().Size().y / 2 - WindowMarginY() - WINDOW_FOOT;
        widget->Place.offset = {(WindowWidth() - StatsWidth()) / 2 - WINDOW_PADDING, foot - widget->Place.size.y / 2};
    });
    return FurnishDialog(root, panel, SIDE_PANEL_HEADER);
}

Dialog OpenDialog(Object& parent, std::string name, Vec2 size, std::vector<float> rowsOfControls) {
    constexpr float HEADER = 66;
    auto& root = Backdrop(parent, std::move(name), palette::SHADE.WithAlpha(0.62f)).GetObject();
    auto& window =
        Column(root, "Dialog", {.offset = {0, 44}, .size = size, .padding = 18, .gap = 10, .skin = skins::WINDOW});
    // With a negative height no callback is set, so the size stays as passed, without growth or
    // the limits below.
    if (size.y >= 0)
        Follow(window, [widget = window.Get<Widget>(), size, rows = std::move(rowsOfControls)] {
            float growth = Growth(HEADER);
            for (const float height : rows) growth += Growth(height);
            widget->Place.size.y = size.y + growth;
            // Half the growth goes into the offset, so the lower edge stays and the window grows
            // upward: at 500 high with a growth of 40, the middle moves from 44 to 24, and 24 +
            // 270 equals 44 + 250.
            widget->Place.offset.y = 44 - growth / 2;
            // Where it would rise over the window's header, it keeps to the window's body instead, so that the
            // wallet and the backpack beside it stay in view, and where it is higher its rows are lower.
            if (!ScreenLooksSmall()) return;
            const float body = WindowBodyHeight(),
                        foot = engine::Screen::SafeArea().Size().y / 2 - WindowMarginY() - WINDOW_FOOT;
            // The height is capped first, because std::clamp needs a lower bound that is not above
            // the upper one, and a window taller than the body would swap them. With a body of
            // 480, a foot of 282 and a height of 400, the offset is kept within 2 to 82.
            widget->Place.size.y = std::min(widget->Place.size.y, body);
            const float half = widget->Place.size.y / 2;
            widget->Place.offset.y = std::clamp(widget->Place.offset.y, foot - body + half, foot - half);
        });
    Grime(window, anchors::TOP_RIGHT, -110);
    return FurnishDialog(root, window, HEADER);
}

void CloseOnClick(Button& button, Object& window) {
    button.OnClick.Subscribe(window, [&window] { window.SetActive(false); });
}

void SoundOnClick(Button& button, std::string_view sound) {
    // The sound is loaded once, here, and the callback keeps it, so a click does no loading.
    button.OnClick.Subscribe([clip = Sound::Load(sound)] { AdminCmds::PlayOneShotSound(clip, true); });
}

void SoundWhenShown(Object& object, std::string_view sound) {
    object.Add<Chime>(Sound::Load(sound));
}

Image& FramedPicture(Object& parent, std::string name, const Art& art, const Layout& layout) {
    return Picture(Box(parent, std::move(name), layout), "Picture", art, {.size = {FILL, FILL}});
}

Image& LitPicture(Object& parent, const Art& art, Color light, const Layout& layout) {
    Layout dark = layout;
    dark.skin = skins::PLAIN.Tinted(palette::WELL.WithAlpha(0.6f));
    auto& stage = Box(parent, "Stage", dark);
    Box(stage, "Glow", {.skin = skins::GLOW.Tinted(light.WithAlpha(light.A * 0.7f))});
    auto& picture = Picture(stage, "Picture", art, {.size = {FILL, FILL}, .margin = {10, 5}});
    // Decided once, from the art given here; a sprite set later keeps this angle.
    if (IsLong(art.sprite)) picture.GetObject().SetRotation(-6);
    return picture;
}

void MarkWhenEmpty(Object& parent, Image& picture, const Art& art, Vec2 size) {
    auto& mark = Picture(parent, "Empty", art, {.size = size, .floating = true});
    Follow(parent, [mark = Ref(mark), picture = Ref(picture)] { mark->SetEnabled(!picture->Sprite); });
}

Text& CornerCount(Object& slot, std::string name, std::string text, Color color) {
    return Label(slot, std::move(name), std::move(text), fonts::Tinted(fonts::BODY, color),
                 {.anchor = anchors::BOTTOM_RIGHT, .offset = {-9, -4}});
}

Button& PriceButton(Object& parent, std::string name, std::string caption, const Layout& layout) {
    Layout green = layout;
    green.skin = skins::BUTTON_GREEN;
    auto& button = TextButton(parent, std::move(name), std::move(caption), green, icons::COIN);
    Follow(button.GetObject(), [coin = Ref(IconOf(button).GetObject()), label = Ref(CaptionOf(button))] {
        // The caption's first character decides: "250" shows the coin, "Buy" hides it. The cast
        // matters because std::isdigit is undefined for a negative char, which a byte of non-Latin
        // text can be.
        coin->SetActive(std::isdigit(static_cast<unsigned char>(label->GetText()[0])) != 0);
    });
    return button;
}

Text& WeightLabel(Object& parent, const Layout& layout) {
    Layout well = layout;
    well.padding = {16, 6};
    well.gap = 14;
    well.justify = 0.5f;
    well.skin = skins::WELL;
    auto& plate = Row(parent, "Allowance", well);
    // It holds no control, so it gives way to those around it that are larger on a screen that looks small.
    if (const float height = layout.size.y; height > SMALL_PLATE)
        Follow(plate, [widget = plate.Get<Widget>(), height] {
            widget->Place.size.y = ScreenLooksSmall() ? SMALL_PLATE : height;
        });
    Picture(plate, "Icon", icons::WEIGHT, {.size = {44, 44}});
    return Label(plate, "Weight", "Занято места\n0.0/0", fonts::Sized(fonts::BODY, 22));
}

AmmoTypeSlot& CaliberButton(Object& parent, int id, Flow flow) {
    const bool wide = flow == Flow::Row;
    const TextStyle font = wide ? fonts::NAME : fonts::SMALL;
    auto& button = BoxButton(parent, fmt::format("Type{}", id),
                             {.size = {FILL, CALIBER_HEIGHT},
                              .padding = wide ? Edges{12, 10} : Edges{4, 5},
                              .gap = wide ? 10.0f : 0,
                              .skin = skins::SLOT},
                             flow);
    auto& object = button.GetObject();
    auto& slot = object.Add<AmmoTypeSlot>();
    slot.Id = id;
    slot.ActionButton = button;
    slot.DefaultSprite = Sprite::Load(std::string_view(icons::LOCK));
    slot.AmmoImage = FramedPicture(object, "Icon", icons::LOCK, {.size = Vec2(wide ? 58 : 48)});
    slot.CaliberText = Label(object, "Caliber", "", font);

    auto& offer = Label(object, "Offer", "Unlock next", fonts::Tinted(font, palette::AMBER)).GetObject();
    // One of the two lines shows at a time: the offer appears while the caliber's own object is
    // switched off, so code that reveals the name has nothing else to switch.
    Follow(object,
           [offer = Ref(offer), name = Ref(slot.CaliberText->GetObject())] { offer->SetActive(!name->ActiveSelf()); });
    slot.Outline = Selection(object);
    slot.Outline->GetObject().SetActive(false);
    return slot;
}

} // namespace game::screens
