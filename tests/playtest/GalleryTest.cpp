#include "playtest/Gallery.h"

#include "scenes/ui/Kit.h"
#include "support/GameTest.h"

namespace game {
namespace {

using testing::ElementsAre;
using testing::Key;

TEST_F(GameTest, TheGalleryFindsCrowdedControlsAndTextsThatDoNotFit) {
    StartIn([](Container&) {
        auto& screen = ui::Screen("Screen", 0);
        ui::BoxButton(screen, "SmallButAlone", {.offset = {-400, 0}, .size = {40, 40}});
        auto& row = ui::Row(screen, "Row", {.size = {240, 100}});
        ui::BoxButton(row, "Left", {.size = {100, 100}});
        ui::BoxButton(row, "Squeezed", {.size = {40, 100}});
        ui::BoxButton(row, "Right", {.size = {100, 100}});
        ui::Label(screen, "Fits", "A long line of text", ui::fonts::BODY, {.anchor = anchors::TOP});
        ui::Label(screen, "Long", "A long line of text", ui::fonts::BODY, {.size = {60, 30}});
        ui::Label(screen, "Outside", "A long line of text", ui::fonts::BODY,
                  {.anchor = anchors::RIGHT, .offset = {50, 0}});
    });
    playtest::Gallery gallery(*this, "");
    gallery.Inspect("screen");
    EXPECT_THAT(gallery.SmallTargets, ElementsAre(Key("Screen/Row/Squeezed")));
    EXPECT_THAT(gallery.ClippedTexts, ElementsAre(Key("Screen/Long"), Key("Screen/Outside")));
}

} // namespace
} // namespace game
