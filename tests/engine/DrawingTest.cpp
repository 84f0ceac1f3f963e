/*
 * Checks drawing by the geometry in the draw list and not by pixels. Compose runs a frame, fills
 * the list and returns its batches, and AreaDrawn adds up their triangles, so that clipping,
 * fills, glyphs and particles can be checked as plain areas. The fixture sets up a camera first,
 * and other tests read bounds or views directly.
 */
#include "engine/WidgetTest.h"
#include "engine/graphics/Atlas.h"
#include "engine/graphics/Camera.h"
#include "engine/graphics/HeldPages.h"
#include "engine/graphics/Particles.h"
#include "engine/graphics/Renderer.h"
#include "engine/graphics/SpriteRenderer.h"
#include "engine/graphics/Trail.h"
#include "engine/ui/Text.h"

namespace engine {
namespace {

class DrawingTest : public WidgetTest {
protected:
    DrawingTest() { Scenes::Create("Camera").Add<Camera>(); }

    // The span looks into _list, so a result should be read before the next call composes the list
    // anew.
    std::span<const DrawList::Batch> Compose() {
        Frames();
        ComposeFrame(_list);
        return _list.Batches();
    }
    float AreaDrawn() {
        float area = 0;
        for (const auto& batch : Compose()) {
            for (std::size_t i = 0; i < batch.Indices.size(); i += 3) {
                const auto corner = [&](int n) { return batch.Vertices[batch.Indices[i + n]].Position; };
                const Vec2 a = corner(1) - corner(0), b = corner(2) - corner(0);
                // Half the cross product of two edges is the area of a triangle; abs makes the
                // winding irrelevant. Overlapping triangles count twice.
                area += std::abs(a.x * b.y - a.y * b.x) / 2;
            }
        }
        return area;
    }

    const Sprite White = Sprite::Load("ui/white");

private:
    DrawList _list;
};

TEST_F(DrawingTest, SpritesInViewAreDrawnByOrderAndThenByAge) {
    const struct {
        int order;
        float x;
    } sprites[] = {{5, 0}, {1, 1}, {1, 2}, {1, 50}, {-3, 3}, {0, 4}};
    std::vector<Ref<Object>> objects;
    for (const auto& sprite : sprites) {
        objects.emplace_back(Scenes::Create("Sprite", {sprite.x, 0}));
        objects.back()->Add<SpriteRenderer>(White, sprite.order);
    }
    objects[1]->SetActive(false);
    objects[5]->SetActive(false);
    // Switching a sprite off and on must not make it younger: the one at x 1 still comes before
    // its equal at x 2. The sprite at 50 is out of view and the last stays off, which leaves 3, 1,
    // 2, 0.
    objects[1]->SetActive(true);

    std::vector<long> drawn;
    const auto& vertices = Compose().front().Vertices;
    for (std::size_t i = 0; i < vertices.size(); i += 4)
        drawn.push_back(std::lround((vertices[i].Position.x - 800) / 80));
    EXPECT_THAT(drawn, testing::ElementsAre(3, 1, 2, 0));
}

TEST_F(DrawingTest, CardsShareBatchesButNothingPassesUnderWhatItCovers) {
    Object& grid = Add(Root, {}, {.flow = Flow::Grid, .cell = {200, 100}});
    for (int i = 0; i < 40; ++i) {
        Object& card = Add(grid);
        card.Add<Image>(White, ImageMode::Stretch);
        Add(card).Add<Text>("Card");
    }
    // Drawn card by card, images and texts would alternate through 80 batches. The cards do not
    // overlap, so all images can go into one batch and all texts into a second.
    EXPECT_EQ(Compose().size(), 2u);

    // These images lie over the texts and so cannot join the first batch. They form a third one
    // after the glyphs, with 40 quads of four vertices.
    for (const auto& card : grid.Children()) Add(*card).Add<Image>(White);
    const auto batches = Compose();
    ASSERT_EQ(batches.size(), 3u);
    EXPECT_EQ(batches[1].Texture, DrawList::GLYPHS);
    EXPECT_EQ(batches[2].Vertices.size(), 40u * 4);
}

TEST_F(DrawingTest, AnImageCoversItsFillAmountAndNoMoreThanItsViewShows) {
    Object& view = Add(Root, At({100, 100}, {100, 100}));
    auto& image = Add(view).Add<Image>(White, ImageMode::Stretch);
    for (const FillMode mode : {FillMode::Horizontal, FillMode::Vertical, FillMode::Radial}) {
        for (const float amount : {0.0f, 0.125f, 0.5f, 0.875f, 1.0f}) {
            image.Filling = mode;
            image.SetFillAmount(amount);
            EXPECT_NEAR(AreaDrawn(), 10000 * amount, 1) << int(mode) << " " << amount;
        }
    }
    view.Add<ScrollView>();
    image.Sprite = Sprite::Load("ui/card");
    // Shifts the image by 50 and 20 against its view, so 50 by 80 of its 100 by 100 stays visible.
    image.GetObject().SetLocalPosition({50, -20});
    EXPECT_NEAR(AreaDrawn(), 50 * 80, 1);
}

TEST_F(DrawingTest, NoLetterGoesMissingWhenTheGlyphSheetRunsFull) {
    const std::string letters = "ABCDEFGHIJKLMNOPQRSTUVWXYZ";
    auto& text = Add(Root).Add<Text>(letters, TextStyle{.outline = false});
    float lastArea = 0;
    // Every size needs its own glyphs, which fills the sheet along the way. One of 26 letters
    // makes up nearly 4 percent of the area on average, so a drop of 3 percent from one size to
    // the next points to a missing one.
    for (int size = 20; size <= 100; ++size) {
        text.Style.size = float(size);
        const float area = AreaDrawn();
        ASSERT_GT(area, 0.97f * std::exchange(lastArea, area)) << size;
    }
}

TEST_F(DrawingTest, PicturesThatTheSceneDoesNotHoldAreReportedOnceWhenDrawn) {
    EXPECT_THROW(HeldPages({"nowhere"}), std::invalid_argument);
    Add(Root).Add<Image>(White);
    Object& holder = Scenes::Create("Pictures");
    // White lies on the page "interface", so holding "menu" alone makes drawing it an error. The
    // second Compose draws it again and must stay silent.
    holder.Add<HeldPages>(std::vector<std::string>{"menu"});
    Compose();
    EXPECT_THAT(TakeErrors(), testing::ElementsAre(testing::HasSubstr("\"interface\", which it does not hold")));
    Compose();
    EXPECT_THAT(TakeErrors(), testing::IsEmpty());

    // With nothing held, every page is.
    holder.SetActive(false);
    EXPECT_TRUE(HeldPages::IsHeld(White.Info()->Page));
    holder.SetActive(true);
    EXPECT_FALSE(HeldPages::IsHeld(White.Info()->Page));
}

TEST_F(DrawingTest, APooledEffectBurstsWhereItWasPutAfterBeingEnabled) {
    Object& effect = Scenes::Create("Effect");
    auto& particles = effect.Add<Particles>(std::vector{Burst{.sprites = {White}, .count = 3}});
    for (const float x : {4, -4}) {
        effect.SetActive(false);
        effect.SetActive(true);
        // A pool enables an effect first and places it afterwards, so the burst has to wait for
        // the position. Each round must show three sprites at the new x and none left from the
        // round before.
        effect.SetPosition({x, 0});
        EXPECT_NEAR(AreaDrawn(), 3 * White.Size().x * White.Size().y, 1);
        EXPECT_NEAR(particles.Bounds().Center().x, x, 0.01f);
    }
    Seconds(0.6f);
    EXPECT_EQ(AreaDrawn(), 0);
}

TEST_F(DrawingTest, ATrailIsAsLongAtAnyFrameRateAndAPooledOneForgetsWhereItWas) {
    constexpr float SPEED = 20, SECONDS = 0.1f, WIDTH = 0.1f;
    for (const float frame : {1 / 24.0f, 1 / 60.0f, 1 / 144.0f}) {
        Object& bullet = Scenes::Create("Bullet");
        auto& trail = bullet.Add<Trail>(TrailSettings{.sprite = White, .seconds = SECONDS, .width = WIDTH});
        for (int i = 0; i * frame < 0.5f; ++i) {
            bullet.SetPosition({SPEED * frame * float(i), 0});
            Frames(1, frame);
        }
        // 20 units a second for 0.1 s plus the width of 0.1 makes 2.1 units. At 24 frames a second
        // one step is already 0.83 units, so the tail has to be cut between two recorded points to
        // come out the same.
        EXPECT_NEAR(trail.Bounds().Size().x, SPEED * SECONDS + WIDTH, 0.02f) << frame;
        EXPECT_GT(AreaDrawn(), 0);

        bullet.SetActive(false);
        bullet.SetActive(true);
        // The bullet had come about 10 units to the right, so a trail that kept its old points
        // would now stretch over some 60 units.
        bullet.SetPosition({-50, 0});
        Frames(1, frame);
        EXPECT_LT(trail.Bounds().Size().x, 2 * WIDTH) << frame;
        Destroy(bullet);
    }
}

TEST_F(DrawingTest, AShakeMovesOnlyThePictureAndRingsOut) {
    const auto camera = Camera::Main();
    const Rect still = camera->View();
    camera->GetObject().Add<ImpulseSource>().GenerateImpulse({1, 0});
    Frames();
    EXPECT_GT(camera->DrawnView().Min.x, still.Min.x + 0.05f);
    // View stays put, so whatever is reckoned from it does not shake along; DrawnView alone
    // carries the offset.
    EXPECT_EQ(camera->View(), still);
    Seconds(0.5f);
    // Compared exactly, so the shake has to end at zero and not just fade towards it.
    EXPECT_EQ(camera->DrawnView(), still);
}

} // namespace
} // namespace engine
