/*
 * Builds one object that carries the ad service, its local mediation and analytics, and the two
 * screens they draw on. The builders fill a shared `Parts` with references to the widgets they
 * make, and the mediation receives that struct once both have run. A separate overlay, on the
 * debug panel's canvas order, holds the button that the service gets as its cheat button. The
 * timings come from the provider section of the ads data.
 */
#include "scenes/ads/AdService.h"

#include "ads/SDKService.h"
#include "ads/providers/LocalAnalytics.h"
#include "ads/providers/LocalMediation.h"
#include "engine/scene/Scenes.h"
#include "scenes/Orders.h"
#include "scenes/ui/Kit.h"

namespace game {

namespace {

/// A window with a title bar, whose close button is `close`.
Object& Window(Object& backdrop, const std::string& title, const std::string& closeName, Ref<Button>& close) {
    // The width is fixed at 820 while the height follows the content, so the same frame suits both
    // the poster card and the short report.
    auto& window =
        ui::Column(backdrop, "Window", {.size = {820, FIT}, .padding = 26, .gap = 14, .skin = ui::skins::WINDOW});
    auto& bar = ui::Row(window, "TitleBar", {.gap = 14});
    ui::HoldControls(bar, 64);
    ui::Picture(bar, "Hazard", "ui/hazard");
    ui::Label(bar, "Title", title, ui::fonts::Sized(ui::fonts::TITLE, 38));
    // The spacer takes up the free width, which pushes the close button to the far end of the bar.
    ui::Spacer(bar);
    close = ui::IconButton(bar, closeName, ui::icons::CLOSE, {.skin = ui::skins::BUTTON_RED});
    return window;
}

void BuildCard(Object& screen, LocalMediation::Parts& parts) {
    parts.card = ui::Backdrop(screen, "AdCard", ui::palette::SHADE).GetObject();
    auto& window = Window(*parts.card, "ADVERTISEMENT", "CloseAd", parts.close);
    ui::Picture(window, "Poster", "ui/ad_poster", {.size = {FILL, 412}});
    parts.progress = ui::Bar(window, "Progress", ui::palette::EQUIP, {.size = {FILL, 44}});
    // The countdown is a child of the progress bar, not of the column, so it lies on the bar
    // instead of taking a row of its own.
    parts.countdown = ui::Label(parts.progress->GetObject(), "AdCountdown", "", ui::fonts::NUMBER);
}

void BuildDebugger(Object& screen, LocalMediation::Parts& parts) {
    parts.debugger = ui::Backdrop(screen, "AdDebugger").GetObject();
    auto& window = Window(*parts.debugger, "AD UNITS", "CloseAdDebugger", parts.debuggerClose);
    parts.debuggerReport = ui::Label(window, "AdUnits", "", ui::fonts::PARAGRAPH);
}

LocalMediation::Settings ReadProviderSettings() {
    const Data ads = Data::Load("data/ads.json");
    // Three of these keys are read by the reward offers, which load the same data. A new key for
    // them has to be listed here too, or this check rejects it.
    ads.AllowOnly({"provider", "coinsPerFloor", "restConsumables", "shopRefreshMinutes"});
    const Data provider = ads["provider"];
    provider.AllowOnly({"loadSeconds", "rewardedSeconds", "interstitialSeconds"});
    // The values are matched to the fields of `Settings` by position, so their order has to follow
    // that struct.
    return {provider["loadSeconds"].Float(), provider["rewardedSeconds"].Float(),
            provider["interstitialSeconds"].Float()};
}

} // namespace

void BuildAdService() {
    auto& service = Scenes::Create("AdService");

    auto& screen = ui::Screen(service, "Advertisement", canvases::ADVERTISEMENT);
    LocalMediation::Parts parts;
    BuildDebugger(screen, parts);
    BuildCard(screen, parts);

    auto& overlay = ui::Screen(service, "AdDebugOverlay", canvases::DEBUG_PANEL);
    constexpr float CHEAT_HEIGHT = 64, BELOW_THE_DEBUG_TOGGLE = 90;
    auto& cheat = ui::IconButton(overlay, "OpenAdDebugger", ui::icons::VIDEO,
                                 {.anchor = anchors::LEFT, .size = {72, CHEAT_HEIGHT}, .margin = 8});
    // Both are larger on a screen that looks small.
    ui::Follow(overlay, [widget = cheat.GetObject().Get<Widget>()] {
        // If `Growth(64)` is 16, the button sits at 90 + 16 = 106, which keeps it below a debug
        // toggle that has grown as well.
        widget->Place.offset.y = BELOW_THE_DEBUG_TOGGLE + ui::Growth(CHEAT_HEIGHT);
    });

    // The arguments are evaluated first, so both providers are already on the object when the
    // service is added.
    service.Add<SDKService>(SDKService::Parts{.mediation = service.Add<LocalMediation>(ReadProviderSettings(), parts),
                                              .analytics = service.Add<LocalAnalytics>(),
                                              .canvas = overlay.Get<Canvas>(),
                                              .cheatButton = cheat});
}

} // namespace game
