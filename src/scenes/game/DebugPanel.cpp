/*
 * Builds the developers' panel: a toggle button, a frame that it opens and closes, two figures,
 * and a grid of commands that call `AdminCmds`. Each command button does no work itself but
 * forwards its press to that component. The follow callbacks recompute the layout from
 * `ui::Growth`, so the rows, the frame and its position have to change together.
 */
#include "scenes/game/DebugPanel.h"

#include "core/AdminCmds.h"
#include "engine/Application.h"
#include "engine/audio/AudioSource.h"
#include "player/buffs/PlayerBuffController.h"
#include "scenes/Orders.h"
#include "scenes/ui/Kit.h"

namespace game {

namespace {

constexpr int COIN_STEP = 1000;
constexpr int FORTUNE = 100'000;
constexpr Vec2 TOGGLE{72, 64}, COMMAND{180, 84};
// Must agree with the commands added below. Inside its padding the frame is 440 - 28 = 412 wide,
// room for two cells of 180 and a gap, so eight commands make four rows.
constexpr int COMMAND_ROWS = 4;

} // namespace

void BuildDebugPanel(PlayerBuffController& buffs, Text& pieceCountText) {
    auto& screen = ui::Screen("Debug", canvases::DEBUG_PANEL);
    auto& toggle =
        ui::IconButton(screen, "ToggleDebug", ui::icons::BUG, {.anchor = anchors::LEFT, .size = TOGGLE, .margin = 8});
    // Outside a debug run just the toggle is switched off. The panel and `AdminCmds` are still
    // made, and `HeroHands` asks that class for the impulse source of its camera shake.
    toggle.GetObject().SetActive(Application::IsDebug());
    auto& frame = ui::Panel(screen, "DebugPanel", {.anchor = anchors::LEFT, .offset = {96, -20}, .size = {440, 424}});
    // Its buttons, and the one that opens it, are larger on a screen that looks small. It grows upwards, to stay
    // clear of the walk buttons.
    ui::Follow(frame, [widget = frame.Get<Widget>()] {
        // If `Growth(84)` is 21, the four rows add 84: the height becomes 508 and the offset -20 -
        // 42 = -62. Moving up by half of the growth leaves the lower edge where it was, at -20 +
        // 212 = -62 + 254 = 192.
        const float growth = float(COMMAND_ROWS) * ui::Growth(COMMAND.y);
        widget->Place.offset = {96 + ui::Growth(TOGGLE.x), -20 - growth / 2};
        widget->Place.size.y = 424 + growth;
    });
    frame.SetActive(false);
    // The frame starts closed, and each press turns its own active flag over.
    toggle.OnClick.Subscribe(frame, [&frame] { frame.SetActive(!frame.ActiveSelf()); });

    auto& panel = ui::Column(frame, "Content", {.padding = 14, .gap = 6});
    auto& figures = ui::Row(panel, "Figures", {.size = {FILL, 36}, .gap = 8});
    auto& floor = ui::Label(figures, "DebugFloor", "", ui::fonts::Tinted(ui::fonts::NUMBER, {0.5f, 0.5f, 0.5f, 1}));
    ui::Spacer(figures);
    ui::Picture(figures, "Skull", ui::icons::SKULL, {.size = {32, 32}});
    auto& kills = ui::Label(figures, "DebugKills", "0", ui::fonts::NUMBER);

    screen.Add<AudioSource>();
    auto& admin = screen.Add<AdminCmds>(AdminCmds::Parts{floor, kills, pieceCountText, buffs});
    auto& commands = ui::Grid(panel, "Commands", {.gap = 4, .cell = COMMAND});
    // The cells grow in height but keep their width, so there are still two to a row and the
    // frame's sum above holds.
    ui::Follow(commands,
               [widget = commands.Get<Widget>()] { widget->Arrangement.cell.y = COMMAND.y + ui::Growth(COMMAND.y); });
    const auto add = [&](std::string name, std::string caption, std::function<void()> command) {
        const ui::Layout layout{.size = {FILL, FILL}, .skin = ui::skins::BUTTON_DARK};
        ui::TextButton(commands, std::move(name), std::move(caption), layout)
            .OnClick.Subscribe(admin, std::move(command));
    };
    add("DebugFloorDown", "Floor down", [&admin] { admin.DownFloor(); });
    add("DebugFloorUp", "Floor up", [&admin] { admin.UpFloor(); });
    add("DebugRemoveCoins", fmt::format("-{} coins", COIN_STEP), [&admin] { admin.RemoveCoins(COIN_STEP); });
    add("DebugAddCoins", fmt::format("+{} coins", COIN_STEP), [&admin] { admin.AddCoins(COIN_STEP); });
    add("DebugNoCoins", "No coins", [&admin] { admin.SetCoins(0); });
    add("DebugFortune", fmt::format("{} coins", FORTUNE), [&admin] { admin.SetCoins(FORTUNE); });
    // Passed as a plain function, since it needs no `admin` object.
    add("DebugRestart", "Restart", AdminCmds::RestartLevel);
    add("DebugWipe", "Wipe the save", [&admin] { admin.DeletePlayerPrefs(); });
}

} // namespace game
