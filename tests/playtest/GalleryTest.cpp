/*
 * Builds small screens with known layout faults and checks that the gallery reports those controls
 * and texts and no others. Each test lays out its scene in StartIn, runs Inspect on it and
 * compares the findings, which are keyed by object path. Beside each fault stands a similar
 * control or text that is sound, so a check that is too strict fails as well as one that is too
 * lax.
 */
#include "playtest/Gallery.h"

#include "scenes/ui/Kit.h"
#include "support/GameTest.h"

namespace game {
namespace {

using testing::ElementsAre;
using testing::Key;

// Size alone is no fault: the 40 by 40 button with nothing near it passes, while one just as
// narrow between two neighbors is reported.
TEST_F(GameTest, TheGalleryFindsCrowdedControlsAndTextsThatDoNotFit) {
    StartIn([](Container&) {
        auto& screen = ui::Screen("Screen", 0);
        ui::BoxButton(screen, "SmallButAlone", {.offset = {-400, 0}, .size = {40, 40}});
        // The three buttons fill the row exactly, 100 + 40 + 100 = 240, so Squeezed has no free
        // space on either side.
        auto& row = ui::Row(screen, "Row", {.size = {240, 100}});
        ui::BoxButton(row, "Left", {.size = {100, 100}});
        ui::BoxButton(row, "Squeezed", {.size = {40, 100}});
        ui::BoxButton(row, "Right", {.size = {100, 100}});
        ui::Label(screen, "Fits", "A long line of text", ui::fonts::BODY, {.anchor = anchors::TOP});
        ui::Label(screen, "Long", "A long line of text", ui::fonts::BODY, {.size = {60, 30}});
        // This text has room enough but is pushed 50 past the right edge, so it is cut off by the
        // screen and not by its own box.
        ui::Label(screen, "Outside", "A long line of text", ui::fonts::BODY,
                  {.anchor = anchors::RIGHT, .offset = {50, 0}});
    });
    playtest::Gallery gallery(*this, "");
    gallery.Inspect("screen");
    EXPECT_THAT(gallery.SmallTargets, ElementsAre(Key("Screen/Row/Squeezed")));
    EXPECT_THAT(gallery.ClippedTexts, ElementsAre(Key("Screen/Long"), Key("Screen/Outside")));
    EXPECT_THAT(gallery.Crowded, testing::IsEmpty());
}

TEST_F(GameTest, OnAPhoneTheGalleryFindsRowsThatTheirLargerControlsOverflow) {
    // The display is set before StartIn so that the scene is laid out for it. At 2 pixels per
    // point it measures 667 by 375 points.
    Settings.width = 1334;
    Settings.height = 750;
    Settings.pixelsPerPoint = 2;
    StartIn([](Container&) {
        auto& screen = ui::Screen("Screen", 0);
        // The controls grow to 92 on this display, but the row stays 84 high, so they stick out of
        // it.
        auto& fixed = ui::Row(screen, "Fixed", {.offset = {0, -150}, .size = {FIT, 84}, .gap = 6});
        auto& held = ui::Row(screen, "Held", {.offset = {0, 150}, .size = {FIT, 84}, .gap = 6});
        // The same row in all but its place and this call, which is what keeps it out of the
        // findings.
        ui::HoldControls(held, 84);
        for (Object* row : {&fixed, &held})
            for (const char* name : {"Grenade", "Medicine"}) ui::BoxButton(*row, name, {.size = {84, 84}});
    });
    playtest::Gallery gallery(*this, "");
    gallery.Inspect("screen");
    EXPECT_THAT(gallery.Crowded, ElementsAre(Key("Screen/Fixed")));
    EXPECT_THAT(gallery.SmallTargets, testing::IsEmpty()) << "the slots are laid out 92 wide, and so 98 apart";
}

TEST_F(GameTest, TheGalleryFindsControlsThatAPanelDrawnOverThemCoversInPart) {
    // Filled in by the scene's builder and used after it has run, to switch the shade on later.
    Ref<Object> modal;
    StartIn([&modal](Container&) {
        auto& window = ui::Screen("Window", 0);
        ui::BoxButton(window, "Close", {.anchor = anchors::TOP_RIGHT, .offset = {-20, 20}, .size = {90, 90}});
        // Lies wholly under the panel, so it counts as out of play and is not reported. A control
        // is crowded when a part of it still shows.
        ui::BoxButton(window, "Hidden", {.anchor = anchors::BOTTOM_RIGHT, .offset = {-20, -20}, .size = {90, 90}});
        // Spans 500 to 590 from the right edge, clear of the panel, which ends at 410. The wallet
        // starts at 560 and covers its last 30.
        ui::BoxButton(window, "Beside", {.anchor = anchors::TOP_RIGHT, .offset = {-500, 20}, .size = {90, 90}});
        // As the shop's stats panel, which a tap beside closes, and which rises over the window's close button.
        auto& root = ui::Backdrop(ui::Screen("Dialogs", 1), "Stats", colors::CLEAR).GetObject();
        ui::BoxButton(root, "Outside");
        auto& panel =
            ui::Panel(root, "Panel", {.anchor = anchors::BOTTOM_RIGHT, .offset = {-10, -10}, .size = {400, 640}});
        ui::BoxButton(panel, "Close", {.anchor = anchors::TOP_RIGHT, .offset = {-10, 10}, .size = {90, 90}});
        // As the wallet, which touches pass through, but which hides a part of what it lies over.
        ui::Box(ui::Screen("Purse", 3), "Wallet",
                {.anchor = anchors::TOP_RIGHT, .offset = {-560, 60}, .size = {100, 40}, .skin = ui::skins::WELL});
        // Behind a shade, nothing is in play.
        modal = ui::Screen("Modal", 2);
        ui::Panel(ui::Backdrop(*modal, "Shade").GetObject(), "Dialog", {.size = {300, 300}});
        modal->SetActive(false);
    });
    playtest::Gallery open(*this, "");
    open.Inspect("open");
    // Entries come in the order of their paths and not in the order of building, so Beside stands
    // before Close.
    EXPECT_THAT(open.Crowded, ElementsAre(Key("Window/Beside"), Key("Window/Close")));
    EXPECT_THAT(open.SmallTargets, testing::IsEmpty());

    modal->SetActive(true);
    // A fresh gallery starts without the findings of the open window, so an empty result speaks
    // for the shaded screen alone.
    playtest::Gallery shaded(*this, "");
    shaded.Inspect("shaded");
    EXPECT_THAT(shaded.Crowded, testing::IsEmpty());
}

} // namespace
} // namespace game
