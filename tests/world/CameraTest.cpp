#include "engine/graphics/Camera.h"

#include "engine/base/Assets.h"
#include "engine/graphics/SpriteRenderer.h"
#include "world/WorldTest.h"
#include "world/floors/CameraRig.h"
#include "world/floors/Room.h"
#include "world/spawners/BaseZombieSpawner.h"

namespace game {
namespace {

using testing::IsEmpty;

/// The end walls' faces are this far in from a room's ends.
constexpr float WALL_INSET = 1;

class CameraTest : public WorldTest {
protected:
    /// Every room of every corridor besides the floor's, each corridor a long way from the others, and no zombies.
    static std::vector<Ref<Room>> AllRooms() {
        Vec2 place{5000, 0};
        for (const auto& name : Assets::List("data/places/corridors", ".json")) {
            place.x += 200;
            Instantiate(*Resources::LoadObject("Corridors/" + name), {.position = place});
        }
        for (const auto& spawner : Scenes::FindAll<BaseZombieSpawner>()) spawner->GetObject().SetActive(false);
        return Scenes::FindAll<Room>();
    }

    /// Walks him into the wall at the left end of the room (-1) or at its right end (1).
    void WalkIntoTheWall(const Room& room, float side) {
        const Rect bounds = room.Bounds();
        const float face = side < 0 ? bounds.Min.x + WALL_INSET : bounds.Max.x - WALL_INSET;
        Hero().SetPosition({face - side * 0.6f, room.GetObject().Position().y});
        Hold(side < 0 ? "WalkLeft" : "WalkRight", 0.3f);
        Step(2);
    }
};

TEST_F(CameraTest, AtEitherEndOfEveryRoomTheHeroStandsClearOfTheControlsOnEveryScreen) {
    // From 4:3 to 21:9, with a phone's pixels, and on both sides of where the quick bar's stacks move into its row;
    // and the shortest phones, where they stand in two columns or in the row, at two pixels to a point.
    const std::tuple<int, int, float> screens[] = {{960, 720, 1},  {1024, 768, 1}, {1152, 720, 1}, {667, 375, 1},
                                                   {1400, 720, 1}, {1440, 720, 1}, {1600, 720, 1}, {1680, 720, 1},
                                                   {1136, 640, 2}, {1480, 600, 2}};
    for (const auto& [width, height, pixelsPerPoint] : screens) {
        Settings.width = width;
        Settings.height = height;
        Settings.pixelsPerPoint = pixelsPerPoint;
        StartGame();
        const auto rooms = AllRooms();
        std::vector<std::string> faults;
        for (const float side : {-1.0f, 1.0f})
            for (const auto& room : rooms) {
                WalkIntoTheWall(*room, side);
                const std::string where = fmt::format("{}x{}, {} end of {}", width, height, side < 0 ? "left" : "right",
                                                      room->GetObject().Path());
                for (const auto& control : playtest::ControlsOverHero()) faults.push_back(where + ": under " + control);
                const Rect view = Camera::Main()->View();
                for (const auto& other : rooms)
                    if (other != room && other->Bounds().Overlaps(view))
                        faults.push_back(where + ": shows " + other->GetObject().Path());
            }
        EXPECT_THAT(faults, IsEmpty());
    }
}

TEST_F(CameraTest, TheViewGoesPastAWallAsFarAsTheCoversOnThatSideNeedAndNoFarther) {
    StartGame();
    CameraRig& rig = First<CameraRig>();
    const Room& shop = Named<Room>("ShopRoom");
    const Vec2 screen = Screen::Size();
    const auto view = [] { return Camera::Main()->View(); };
    const auto heroOnScreen = [] {
        return Camera::Main()->WorldToScreen().Bounds(Hero().Get<SpriteRenderer>()->Bounds());
    };

    struct Case {
        float side;
        Rect cover;
    };
    const float third = screen.x / 3;
    for (const auto& [side, cover] :
         {Case{-1, {{0, 0}, {third, screen.y}}}, Case{1, {{screen.x - third, 0}, screen}}}) {
        rig.Covers = [cover] { return std::vector{cover}; };
        WalkIntoTheWall(shop, side);
        Wait(1.5f);
        EXPECT_FALSE(heroOnScreen().Overlaps(cover)) << side;
        const float beyond = side < 0 ? shop.Bounds().Min.x - view().Min.x : view().Max.x - shop.Bounds().Max.x;
        EXPECT_GT(beyond, 1) << side;
        // While the controls are hidden behind a window, the view stays where it is.
        rig.Covers = [] { return std::vector<Rect>{}; };
        const Rect before = view();
        Step(3);
        EXPECT_EQ(view().Min.x, before.Min.x) << side;
    }

    // No farther than the masonry behind the wall reaches, however much is covered.
    rig.Covers = [=] { return std::vector<Rect>{{{screen.x / 4, 0}, screen}}; };
    WalkIntoTheWall(shop, 1);
    Wait(1.5f);
    EXPECT_NEAR(view().Max.x, shop.Bounds().Max.x + CameraRig::MOST_BEYOND_END, 0.01f);
}

} // namespace
} // namespace game
