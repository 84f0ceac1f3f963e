/*
 * Checks that LargestOfShape gives the largest window of the game's shape that fits the display's
 * room once the frame is taken off.
 */
#include "engine/platform/Window.h"

#include <gmock/gmock.h>

namespace engine {
namespace {

TEST(WindowTest, OpensAsLargeAsTheDisplayHasRoomForInTheGamesShape) {
    struct Case {
        const char* display;
        WindowExtent room, frame, expected;
    } cases[] = {
        {"a small laptop's, under a panel", {1280, 692}, {}, {1280, 576}},
        {"a laptop's, whole", {1366, 768}, {}, {1366, 614}},
        {"a laptop's, with a title bar and borders", {1366, 740}, {2, 30}, {1364, 613}},
        {"a full HD one", {1920, 1080}, {}, {1920, 864}},
        {"a wide one, less high than wide", {3440, 1410}, {0, 37}, {3051, 1373}},
        {"one turned upright", {1080, 1920}, {}, {1080, 486}},
        {"exactly the game's", {1600, 720}, {}, {1600, 720}},
        {"one with less room than its frame", {10, 10}, {20, 40}, {1, 1}},
    };
    for (const auto& [display, room, frame, expected] : cases) {
        const WindowExtent size = LargestOfShape(GAME_SHAPE, room, frame);
        EXPECT_EQ(size, expected) << display << ": " << size.Width << "x" << size.Height;
        // Fractions are cut off, not rounded: 1366 less a frame of 2 is 1364, and 720/1600 of that
        // is 613.8, so 613 high. A frame larger than the room still gives 1 by 1, which cannot
        // fit, hence the second half of each condition.
        EXPECT_TRUE(size.Width + frame.Width <= room.Width || size.Width == 1) << display;
        EXPECT_TRUE(size.Height + frame.Height <= room.Height || size.Height == 1) << display;
    }
}

} // namespace
} // namespace engine
