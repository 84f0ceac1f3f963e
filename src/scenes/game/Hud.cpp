/*
 * Puts together the interface over the world from the `ui` kit and hands its parts to the
 * components that drive them. `BuildHud` makes one `PlayerUIContainer` and passes it through the
 * builders, which fill in its bars, texts, buttons and overlays, while the controls go back to the
 * caller in a `Hud`. Places that depend on the screen, the backpack or the quick bar are worked
 * out in `Follow` callbacks. The buff icon's template has to be registered before `BuildHud` loads
 * it, and `Opening` needs a container that can resolve `ShopPresenter`. `ControlBoxes` stands
 * apart and only reads canvases.
 */
#include "scenes/game/Hud.h"

#include "ads/Placement.h"
#include "ads/RewardButton.h"
#include "core/InteractButton.h"
#include "core/TweenAnimationManager.h"
#include "engine/animation/Animator.h"
#include "engine/graphics/Camera.h"
#include "engine/graphics/SpriteRenderer.h"
#include "engine/scene/Container.h"
#include "engine/scene/Resources.h"
#include "inventory/shop/ShopPresenter.h"
#include "player/hud/BuffUI.h"
#include "player/hud/BuffUIController.h"
#include "player/hud/PlayerUIContainer.h"
#include "player/hud/StageInfo.h"
#include "scenes/Orders.h"
#include "scenes/ads/Rewards.h"
#include "scenes/inventory/InventoryScreens.h"
#include "scenes/ui/Kit.h"

namespace game {

namespace {

using namespace anchors;
namespace fonts = ui::fonts;
namespace palette = ui::palette;

// `RegisterHudTemplates` registers the icon under this key and `BuildBuffs` loads it by the same
// one.
constexpr const char* BUFF_ICON = "Hud/BuffIcon";
constexpr float MARGIN = 16;
// The height is the sum of what `BuildVitals` stacks: rows of 38 and 32, a gap of 4 and a padding
// of 9 above and below make 92. A change to a row has to be carried over here. `BuildBuffs` also
// reckons its place from this size.
constexpr Vec2 VITALS_SIZE{384, 92};
// The death windows grow by `Growth` of this same height, so that they keep pace with the buttons
// in them.
constexpr float DEATH_BUTTON_HEIGHT = 84;
/// The wallet and the tiredness gauge, with a gap before them; they stand left of the backpack.
constexpr float WALLET_WIDTH = 300;

/// Keeps the screen black until the loadout is back on the hero, then lifts the curtain under the floor's caption.
/// Until then the curtain also stops every finger and key: a control touched while the loadout is half back would save
/// the half.
class Opening final : public Component {
public:
    // Touches are blocked in the constructor already, so no control is open between the building
    // of the scene and `Start`.
    Opening(Image& curtain, Object& caption) : _curtain(curtain), _caption(caption) { _curtain->BlocksTouches = true; }

private:
    static constexpr float FADE_SECONDS = 0.6f;

    void Inject(Container& container) override { _shop = container.Resolve<ShopPresenter>(); }
    void Start() override { Open().Forget(); }

    // Runs once, as a task that `Start` lets go of. `_shop` must have been injected by then, since
    // the first check of the condition already uses it.
    Task<> Open() {
        // The token ties the wait to this component's life, so that the condition is not asked of
        // a destroyed `Opening`.
        co_await WaitUntil([this] { return _shop->LoadoutIsRestored(); }, DestroyToken());
        // The controls open before the fade, not after it: the loadout is whole by now, and the
        // player need not wait out the 0.6 seconds.
        _curtain->BlocksTouches = false;
        _caption->SetActive(true);
        co_await TweenAnimationManager::FadeOut(_curtain, FADE_SECONDS);
        // After the fade the curtain would still be there as a clear image over the whole screen,
        // so it is switched off.
        _curtain->GetObject().SetActive(false);
    }

    Ref<ShopPresenter> _shop;
    Ref<Image> _curtain;
    Ref<Object> _caption;
};

// The box gets no size, anchor or margin of its own, only a skin. Several fills in one parent are
// layers, and the order of the calls is their order from back to front.
Image& Fill(Object& parent, std::string name, ui::Skin skin) {
    return *ui::Box(parent, std::move(name), {.skin = skin}).Get<Image>();
}

// The plate's inner width is 384 - 2 * 12 = 360. The health bar gets what its icon and one gap
// leave, 360 - 38 - 8 = 314. The armor bar shares its row with the keycard as well and gets 360 -
// 38 - 52 - 2 * 8 = 254. Both texts are children of their bars, so they move and hide with them.
void BuildVitals(Object& screen, PlayerUIContainer& widgets) {
    auto& plate = ui::Column(screen, "Vitals",
                             {.anchor = TOP_LEFT,
                              .size = VITALS_SIZE,
                              .margin = MARGIN,
                              .padding = {12, 9},
                              .gap = 4,
                              .skin = ui::skins::PANEL});
    auto& health = ui::Row(plate, "HealthRow", {.size = {FILL, 38}, .gap = 8});
    ui::Picture(health, "Icon", ui::icons::HEART, {.size = {38, 38}});
    widgets.HealthSlider = ui::Bar(health, "HealthBar", palette::HEALTH, {.size = {FILL, 36}});
    widgets.HealthText = ui::Label(widgets.HealthSlider->GetObject(), "Health", "",
                                   fonts::Tinted(fonts::Sized(fonts::BODY, 26), colors::WHITE));

    auto& armor = ui::Row(plate, "ArmorRow", {.size = {FILL, 32}, .gap = 8});
    ui::Picture(armor, "Icon", ui::icons::SHIELD, {.size = {38, 32}});
    widgets.ArmorSlider = ui::Bar(armor, "ArmorBar", palette::ARMOR, {.size = {FILL, 28}});
    widgets.ArmorText =
        ui::Label(widgets.ArmorSlider->GetObject(), "Armor", "", fonts::Tinted(fonts::SMALL, colors::WHITE));
    widgets.KeycardImage = ui::Picture(armor, "Keycard", ui::icons::KEYCARD, {.size = {52, 32}});
    // Only the alpha is changed, so the keycard starts out pale but keeps its colors.
    widgets.KeycardImage->Color.A = 0.4f;
}

// The plate is 290 wide and ends where the backpack's share begins. With a gap of 10 this is the
// 300 of `WALLET_WIDTH`, which `BuildBuffs` keeps free, so the two numbers have to change
// together.
void BuildTiredness(Object& screen, PlayerUIContainer& widgets) {
    auto& plate = ui::Row(screen, "TirednessPlate",
                          {.anchor = TOP_RIGHT,
                           .offset = {-BackpackWidth(), 68},
                           .size = {290, 40},
                           .padding = {12, 4},
                           .gap = 8,
                           .skin = ui::skins::PANEL});
    // Only x is renewed, because the backpack's share of the width can change with the screen. The
    // 68 from the top stays as it was set above.
    ui::Follow(plate, [widget = plate.Get<Widget>()] { widget->Place.offset.x = -BackpackWidth(); });
    ui::Picture(plate, "Icon", ui::icons::TIREDNESS, {.size = {30, 28}});
    ui::Label(plate, "Caption", "Tiredness", fonts::NOTE);
    auto& trough = ui::Box(plate, "Trough", {.size = {FILL, 22}, .padding = 2, .skin = ui::skins::BAR_BACK});
    // Three layers in one trough: a faint fill for the whole length, the fill that shows the
    // value, and the notches over both. Only the middle one goes to `widgets`.
    Fill(trough, "Spent", {"ui/bar_fill", palette::TIREDNESS.WithAlpha(0.16f)});
    widgets.TirednessImage = Fill(trough, "Tiredness", {"ui/bar_fill", palette::TIREDNESS});
    Fill(trough, "Notches", ui::skins::BAR_NOTCHES);
    widgets.TirednessSpeed = Data::Load("data/hero.json")["tirednessRecovery"].Float();
}

// Fills in an object that it is given, as the template mechanism calls it. The square frame takes
// 68 of the height of 92, and the time stands in the 24 below it. The size has to match the grid's
// cell in `BuildBuffs`.
void BuildBuffIcon(Object& icon) {
    icon.Add<Widget>(Place{.size = {68, 92}});
    auto& frame = ui::Box(icon, "Frame", {.anchor = TOP, .size = {68, 68}, .skin = ui::skins::BUFF_FRAME});
    auto& buff = icon.Add<BuffUI>();
    // The frame's own sprite only holds the place of the buff's picture, which is reached through
    // `IconImage`.
    buff.IconImage = ui::Picture(frame, "Picture", ui::skins::BUFF_FRAME.sprite, {.size = {50, 50}});
    buff.TimeText = ui::Label(icon, "BuffTime", "", fonts::Tinted(fonts::SMALL, colors::WHITE), {.anchor = BOTTOM});
}

// The grid's place and width are set only in the callback, since they depend on the screen. The
// controller gets the grid as its container and the registered icon as its template.
BuffUIController& BuildBuffs(Object& screen) {
    auto& grid = ui::Grid(screen, "Buffs", {.anchor = TOP_LEFT, .gap = 4, .cell = {68, 92}});
    ui::Follow(grid, [widget = grid.Get<Widget>()] {
        // Beside the bars where there is room, and else below them.
        const Vec2 corner = VITALS_SIZE + MARGIN + 12.0f;
        // `corner` is {384 + 28, 92 + 28} = {412, 120}. With a safe width of 1280 and a backpack
        // share of 100, the room is 1280 - 412 - 100 - 300 = 468. That is at least 384, so the
        // buffs stand beside the bars at {412, 16}, 468 wide. With a safe width of 1100 only 288
        // are left, and they go below the bars to {16, 120}, 384 wide.
        const float room = Screen::SafeArea().Size().x - corner.x - BackpackWidth() - WALLET_WIDTH;
        const bool beside = room >= VITALS_SIZE.x;
        widget->Place.offset = beside ? Vec2{corner.x, MARGIN} : Vec2{MARGIN, corner.y};
        widget->Place.size.x = beside ? room : VITALS_SIZE.x;
    });
    auto& buffs = grid.Add<BuffUIController>();
    buffs.container = grid;
    buffs.buffUITemplate = Resources::Load<BuffUI>(BUFF_ICON);
    return buffs;
}

// `x` counts from the left edge, and the negative y lifts the button off the bottom edge. The keys
// do the same as a touch, because they belong to the button itself.
Button& BuildWalkButton(Object& screen, std::string name, const char* icon, float x, std::vector<std::string> keys) {
    auto& button = ui::RoundButton(screen, std::move(name), icon, {.anchor = BOTTOM_LEFT, .offset = {x, -MARGIN}});
    button.Keys = std::move(keys);
    return button;
}

/// It takes what the bottom strip has left between the walk buttons and the quick bar, next to the latter.
InteractButton& BuildInteractButton(Object& screen) {
    auto& button = ui::BoxButton(
        screen, "Interact",
        {.anchor = BOTTOM_RIGHT, .size = {320, 80}, .padding = {14, 6}, .gap = 8, .skin = ui::skins::PROMPT},
        Flow::Row);
    ui::Follow(screen, [widget = button.GetObject().Get<Widget>()] {
        constexpr float WALK_BUTTONS_END = 344;
        const float quickBar = QuickBarWidth() + 12;
        widget->Place.offset = {-quickBar, -MARGIN};
        // With a safe width of 1280 and a quick bar of 700, `quickBar` is 712 and the button gets
        // 1280 - 712 - 344 = 224. The limits keep it from stretching past 320 on a wide screen and
        // from going under 200, where the caption would have too little room. `WALK_BUTTONS_END`
        // has to follow the offsets that `BuildHud` gives the walk buttons.
        widget->Place.size.x = std::clamp(Screen::SafeArea().Size().x - quickBar - WALK_BUTTONS_END, 200.0f, 320.0f);
    });
    button.Keys = {"E"};
    ui::Picture(button.GetObject(), "Icon", ui::icons::HAND, {.size = {44, 48}});
    auto& caption = ui::Label(button.GetObject(), "Caption", "", {.size = 26, .color = palette::TEXT, .wrap = true},
                              {.size = {FILL, FILL}});
    return button.GetObject().Add<InteractButton>(button, caption);
}

/// It stays above the hero, so that he is seen to fall. Its first child is the heading. It grows with its buttons on a
/// screen that looks small.
Object& DeathWindow(Image& backdrop, std::string title, Vec2 size) {
    // The backdrop is hidden together with the window in it, so both death panels start out
    // unseen.
    backdrop.GetObject().SetActive(false);
    auto& window = ui::Column(backdrop.GetObject(), "Window",
                              {.anchor = TOP,
                               .offset = {0, 24},
                               .size = size,
                               .padding = {32, 24},
                               .gap = 12,
                               .justify = 0.5f,
                               .skin = ui::skins::WINDOW});
    ui::Follow(window, [widget = window.Get<Widget>(), size] {
        // Reckoned from the captured `size` and not from the widget's present height, or the
        // growth would be added again at each call.
        widget->Place.size.y = size.y + ui::Growth(DEATH_BUTTON_HEIGHT);
    });
    auto& heading = ui::Row(window, "Heading", {.size = {FILL, 64}, .gap = 14, .justify = 0.5f});
    ui::Picture(heading, "Skull", ui::icons::SKULL, {.size = {56, 56}});
    ui::Label(heading, "Title", std::move(title), fonts::Tinted(fonts::TITLE, palette::CRITICAL));
    return window;
}

// Both panels share one screen and start hidden. They differ in what follows the heading: the
// offer has a countdown and the reward button, the final panel has the toll and two choices.
void BuildDeathPanels(PlayerUIContainer& widgets) {
    auto& screen = ui::Screen("Death", canvases::DEATH);
    widgets.DeathPanelAds = ui::Backdrop(screen, "ReviveOffer", Color::Hex(0x38060a, 0.45f));
    auto& offer = DeathWindow(*widgets.DeathPanelAds, "NOT YET?", {480, 220});
    widgets.DeathTimerText =
        ui::Label(offer.Child(0), "ReviveCountdown", "", fonts::Sized(fonts::BANNER, 54), {.size = {48, FILL}});
    widgets.DeathRewardButton = BuildRewardButton(offer, "Revive", "Get back up", Placement::REVIVE_RW_PLACEMENT,
                                                  {.size = {340, DEATH_BUTTON_HEIGHT}});

    widgets.DeathPanel = ui::Backdrop(screen, "DeathPanel", Color::Hex(0x16030a, 0.72f));
    auto& panel = DeathWindow(*widgets.DeathPanel, "YOU DIED", {600, 270});
    auto& toll = ui::Row(panel, "Toll", {.size = {FILL, 44}, .gap = 10, .justify = 0.5f});
    ui::Picture(toll, "Coin", ui::icons::COIN, {.size = {36, 36}});
    ui::Label(toll, "Text", "They went through your pockets: 30% of your coins.", fonts::Sized(fonts::BODY, 22));
    auto& choices = ui::Row(panel, "Choices", {.gap = 16});
    // The choices have no height in their layout. It is held here, from the same 84 by which the
    // window grows.
    ui::HoldControls(choices, DEATH_BUTTON_HEIGHT);
    widgets.DeathPanelMenuButton = ui::TextButton(
        choices, "Menu", "Menu", {.size = {FILL, FILL}, .skin = ui::skins::BUTTON_DARK}, ui::icons::HOME);
    widgets.DeathPanelAgainButton =
        ui::TextButton(choices, "Retry", "Try again", {.size = {FILL, FILL}}, ui::icons::RETRY);
}

// The overlay starts clear and is left to the owner of `widgets`, while the black curtain belongs
// to `Opening`. The caption is made after both, so it can be read while the curtain is still
// fading.
void BuildFades(PlayerUIContainer& widgets) {
    auto& screen = ui::Screen("Fades", canvases::FADE, false);
    widgets.ScreenOverlay = Fill(screen, "ScreenOverlay", ui::skins::PLAIN.Tinted(colors::CLEAR));
    auto& curtain = Fill(screen, "Curtain", ui::skins::PLAIN.Tinted(colors::BLACK));
    auto& caption =
        ui::Label(screen, "StageCaption", "", fonts::Sized(fonts::BANNER, 96), {.offset = {0, -150}}).GetObject();
    caption.Add<StageInfo>().duration = 2.2f;
    // The caption waits inactive until `Opening` switches it on, so its 2.2 seconds are not spent
    // behind a closed curtain.
    caption.SetActive(false);
    screen.Add<Opening>(curtain, caption);
}

} // namespace

// Gives one box for each visible part that takes touches, in the order of the canvases and their
// placements. Null and disabled canvases are skipped, so an empty list or hidden screens give an
// empty result.
std::vector<Rect> ControlBoxes(const std::vector<Ref<Canvas>>& screens) {
    std::vector<Rect> boxes;
    for (const auto& canvas : screens) {
        if (!canvas || !canvas->IsEnabled()) continue;
        const Affine toScreen = canvas->ToScreen();
        // The namespace is needed, since plain `Placement` in this file is the advertisement's, as
        // used for the revive button.
        for (const engine::Placement& placement : canvas->Placements())
            if (const auto& area = placement.Item->GetParts().Area;
                area && area->TakesTouches() && placement.Tint.A > 0)
                boxes.push_back((toScreen * placement.ToCanvas).Bounds({{0, 0}, placement.Size}));
    }
    return boxes;
}

void RegisterHudTemplates() {
    Resources::Register(BUFF_ICON, BuildBuffIcon);
}

// The hero's renderer and animator must exist already, since they are copied into the container
// here. The death panels and the fades get screens of their own, so they need only `widgets` and
// not `screen`.
Hud BuildHud(const HeroParts& hero) {
    Fill(ui::Screen("Vignette", canvases::VIGNETTE, false), "Shade", ui::skins::VIGNETTE);

    auto& screen = ui::Screen("Hud", canvases::HUD);
    auto& widgets = screen.Add<PlayerUIContainer>();
    widgets.PlayerSR = hero.Root->Get<SpriteRenderer>();
    widgets.PlayerAnimator = hero.Animator;
    BuildVitals(screen, widgets);
    BuildTiredness(screen, widgets);
    BuildDeathPanels(widgets);
    BuildFades(widgets);
    // Designated initializers run in the order written, which has to be that of the fields in
    // `Hud`. The controls are therefore added to the screen in this order as well.
    return {.Widgets = widgets,
            .WalkLeft = BuildWalkButton(screen, "WalkLeft", ui::icons::ARROW_LEFT, 32, {"A", "Left"}),
            .WalkRight = BuildWalkButton(screen, "WalkRight", ui::icons::ARROW_RIGHT, 192, {"D", "Right"}),
            .Interact = BuildInteractButton(screen),
            .Buffs = BuildBuffs(screen)};
}

} // namespace game
