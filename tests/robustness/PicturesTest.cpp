/*
 * Checks which groups of pictures the graphics device holds in the menu and on a run of floors.
 * Each stop is drawn until nothing is left to upload, and the groups on the device are then
 * compared with an exact list, so a picture left over from the last floor fails as surely as a
 * missing one.
 */
#include "core/AdminCmds.h"
#include "core/SaveKeys.h"
#include "engine/graphics/Atlas.h"
#include "engine/graphics/HeldPages.h"
#include "engine/graphics/Renderer.h"
#include "engine/graphics/SpriteRenderer.h"
#include "engine/scene/Resources.h"
#include "support/GameTest.h"
#include "world/floors/LevelGenerator.h"

namespace game {
namespace {

using testing::UnorderedElementsAre;
using testing::UnorderedElementsAreArray;

/// A sanitizer's run draws nothing, because the graphics driver leaks.
constexpr bool MAY_DRAW = !__has_feature(address_sanitizer);

class PicturesTest : public GameTest {
protected:
    void SetUp() override {
        // Skipping in SetUp keeps the test's body from running at all.
        if (!MAY_DRAW) GTEST_SKIP() << "a sanitizer's run draws nothing";
    }

    /// As the window does: a frame, its picture, and then a little of what is still to be uploaded.
    bool Frame() {
        Step();
        GetRenderer().Draw();
        return GetRenderer().PreloadSome();
    }
    void Settle() {
        // The work is in the condition: it ends with the first frame that leaves nothing to
        // upload.
        while (Frame()) {
        }
    }

    static bool FloorIsBuilt() {
        return Scenes::ActiveName() == "Game" && Scenes::Find<LevelGenerator>()->GetLevelContainer().ChildCount() > 0;
    }

    /// Of the sprites in the scene, in rooms not yet entered too.
    static std::set<std::string> GroupsInTheScene() {
        std::set<std::string> groups;
        for (const auto& renderer : Scenes::FindAll<SpriteRenderer>(true))
            if (renderer->Sprite) groups.insert(Atlas::Get().Pages[renderer->Sprite.Info()->Page].Group);
        return groups;
    }

    std::vector<std::string> GroupsOnDevice() {
        std::vector<std::string> groups;
        // One entry for each page, so a group with two pages on the device would appear twice and
        // fail the exact lists.
        for (const int page : GetRenderer().PagesOnDevice()) groups.push_back(Atlas::Get().Pages[page].Group);
        return groups;
    }
};

TEST_F(PicturesTest, TheMenuAndEachFloorKeepOnlyThePicturesThatTheyShowAndAFightMeetsNoneForTheFirstTime) {
    Start();
    Settle();
    EXPECT_THAT(GroupsOnDevice(), UnorderedElementsAre("menu", "interface"));

    Tap("Menu/Play");
    const struct {
        int floor;
        // Coming back to floor 1 from the slum shows that a theme can be let go and loaded again.
        const char* theme;
    } floors[] = {{1, "prison"}, {2, "walkway"}, {3, "tech"}, {4, "slum"}, {1, "prison"}};
    for (const auto& [floor, theme] : floors) {
        // The first time round the menu is still open, and Play leads to floor 1 by itself. Later
        // floors are reached by a reload, with a step before FloorIsBuilt is asked, because the
        // floor being left would also answer yes.
        if (Scenes::ActiveName() == "Game") {
            Store::SetInt(SaveKeys::STAGE, floor);
            AdminCmds::ReloadLevel();
            Step();
        }
        while (!FloorIsBuilt()) Frame();
        Settle();
        EXPECT_THAT(GroupsOnDevice(),
                    UnorderedElementsAreArray({"hero", "zombies", "props", "interface", "shop", theme}))
            << "floor " << floor;
        for (const std::string& group : GroupsInTheScene())
            EXPECT_TRUE(HeldPages::IsHeld(Atlas::Get().PagesOf(group).front())) << group << " on floor " << floor;

        // Counted after settling, so any upload caused by the zombies in the next 30 frames raises
        // the number.
        const std::size_t uploaded = GetRenderer().TexelsUploaded();
        for (const std::string& kind : Resources::List("Zombies/")) SpawnBesideHero(kind, 3);
        for (int i = 0; i < 30; ++i) Frame();
        EXPECT_EQ(GetRenderer().TexelsUploaded(), uploaded) << "floor " << floor;
    }
}

} // namespace
} // namespace game
