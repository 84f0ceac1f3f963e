/*
 * Checks the rectangles that widgets end up with and the way rich text is parsed and measured. The
 * layout tests build a small tree, change it and read the result through RectOf or Size without
 * running frames themselves. The rich text tests build RichText directly, with no application.
 */
#include "engine/WidgetTest.h"
#include "engine/graphics/Camera.h"
#include "engine/ui/RichText.h"
#include "engine/ui/Text.h"

namespace engine {
namespace {

using LayoutTest = WidgetTest;

TEST_F(LayoutTest, WidgetsHangInsideTheSafeAreaAtAnyDensity) {
    Object& corner = Add(Root, {.anchor = anchors::BOTTOM_RIGHT, .size = {100, 50}, .margin = 10});
    // The expected corner follows from two pixels to a unit: the insets of 80 and 20 pixels become
    // 40 and 10 units, so the right edge is 1280 - 40 - 10 = 1230 and the bottom is 720 - 10 - 10
    // = 700.
    Screen::Resize(2560, 1440, {0, 0}, {80, 20});
    EXPECT_EQ(RectOf(corner), (Rect{{1130, 650}, {1230, 700}}));
}

TEST_F(LayoutTest, ARowSharesWhatIsLeftAmongItsShownChildren) {
    // Of 500, the padding takes 20, two gaps 40 and the fixed child 100, which leaves 340, or 170
    // for each of the two others. The height is 60 + 20 = 80.
    Object& row = Add(Root, At({0, 0}, {500, FIT}), {.flow = Flow::Row, .padding = 10, .gap = 20});
    Object& fixed = Add(row, {.size = {100, 60}});
    Object& first = Add(row);
    Object& second = Add(row, {.anchor = anchors::BOTTOM, .size = {FILL, 20}});
    // A floating child takes neither a share nor a gap, and spans the row with its padding.
    Object& frame = Add(row, {.floating = true});
    EXPECT_EQ(RectOf(first), (Rect{{130, 10}, {300, 70}}));
    EXPECT_EQ(RectOf(second), (Rect{{320, 50}, {490, 70}}));
    EXPECT_EQ(RectOf(frame), (Rect{{0, 0}, {500, 80}}));

    // One gap remains, so each share is (500 - 20 - 20) / 2 = 230, and the height now comes from
    // the 20 of the second child.
    fixed.SetActive(false);
    EXPECT_EQ(RectOf(first), (Rect{{10, 10}, {240, 30}}));
    EXPECT_EQ(RectOf(fixed), (Rect{{10, 10}, {110, 70}})) << "a hidden widget is measured as if it were shown";
}

TEST_F(LayoutTest, AGridWidensItsColumnsAndIsAsHighAsItsRows) {
    // Three columns of 100 fit into 380, as four would need 430. They widen to (380 - 20) / 3 =
    // 120, so the fifth child starts at x = 130 in the second row, and two rows are 2 * 50 + 10 =
    // 110 high.
    Object& grid = Add(Root, At({0, 0}, {380, FIT}), {.flow = Flow::Grid, .gap = 10, .cell = {100, 50}});
    for (int i = 0; i < 5; ++i) Add(grid);
    EXPECT_EQ(RectOf(grid.Child(4)), (Rect{{130, 60}, {250, 110}}));
    EXPECT_EQ(RectOf(grid).Max.y, 110);
}

TEST_F(LayoutTest, AWorldCanvasFollowsItsObjectAndIsNeverMirrored) {
    Scenes::Create("Camera", {10, 0}).Add<Camera>();
    Object& sign = Scenes::Create("Sign", {11, 1});
    sign.Add<Canvas>(CanvasSettings{.world = true});
    sign.SetScale({-1, 1});
    Object& label = Add(sign, At({0, 0}, {80, 40}));
    label.SetLocalPosition({0, 2});
    EXPECT_EQ(RectOf(label), (Rect{{880, 120}, {960, 160}}));
}

TEST_F(LayoutTest, ATextWrapsOrShrinksBeforeItIsClipped) {
    auto& text = Add(Root, At({0, 0}, {FIT, FIT})).Add<Text>("Таймер был отменён", TextStyle{.size = 40});
    Widget& widget = *text.GetObject().Get<Widget>();
    const Vec2 natural = widget.Size();
    EXPECT_FALSE(text.IsClipped());

    // Without wrapping the text shrinks to fit 0.55 of its width, but 0.45 is beyond what
    // shrinking allows.
    widget.Place.size.x = natural.x * 0.55f;
    EXPECT_FALSE(text.IsClipped());
    widget.Place.size.x = natural.x * 0.45f;
    EXPECT_TRUE(text.IsClipped());
    // At this width each of the three words gets a line of its own at full size.
    text.Style.wrap = true;
    EXPECT_NEAR(widget.Size().y, 3 * natural.y, 0.01f);
    EXPECT_FALSE(text.IsClipped());
}

TEST(RichTextTest, OnlyKnownTagsAreTakenOut) {
    // A stray closing tag of a known kind vanishes, while unknown tags, bad values, an unfinished
    // tag and a broken UTF-8 sequence stay as they are written.
    const std::pair<const char*, const char*> cases[] = {
        {"<color=red>Нет</color> <i><b>x</b></i>", "Нет x"},
        {"</size></color></i>stray", "stray"},
        {"1 < 2 > 0 <u>", "1 < 2 > 0 <u>"},
        {"<color=#12>a<size=big>b<size=", "<color=#12>a<size=big>b<size="},
        {"cut short \xD0", "cut short \xD0"},
    };
    for (const auto& [text, plain] : cases) EXPECT_EQ(RichText(text, 20, false).Plain(), plain);
}

TEST(RichTextTest, TagsNestAndALineIsAsHighAsItsLargestLetter) {
    // The line break counts as a letter, hence six. The closing inner colour brings back the outer
    // one for the third letter, which is still at 200%.
    const RichText text("<color=#7BC7F3>Ж<size=200%><color=#00000080><i>Ж</i></color>Ж</size></color>Ж\nЖ", 20, false);
    const auto& letters = text.Letters();
    ASSERT_EQ(letters.size(), 6u);
    EXPECT_EQ(letters[0].Code, U'Ж');
    EXPECT_TRUE(letters[1].Italic && !letters[2].Italic);
    EXPECT_NEAR(letters[1].Tint->A, 0.5f, 0.01f);
    EXPECT_EQ(letters[2].Tint, Color::Hex(0x7BC7F3));
    EXPECT_FLOAT_EQ(letters[2].Advance, 2 * letters[0].Advance);
    EXPECT_GT(letters[0].Advance, letters[3].Advance) << "a change of size sets letters apart";
    EXPECT_FALSE(letters[3].Tint);
    // At a width of 1000 only the written line break splits the text: a line of double height and
    // a plain one make three.
    EXPECT_FLOAT_EQ(text.Break(1000).y, 3 * RichText("Ж", 20, false).Break(1000).y);
}

} // namespace
} // namespace engine
