/*
 * Tests the floor and counter commands, both through the static calls and through a panel with
 * labels. The floor lives in the store under "Stage", while the piece count is also kept in
 * memory, so the tests set the store first and add the panel after.
 */
#include "core/AdminCmds.h"

#include "engine/EngineTest.h"
#include "engine/FrameSteps.h"
#include "engine/storage/Store.h"
#include "engine/ui/Text.h"

namespace game {
namespace {

class AdminCmdsTest : public EngineTest {
protected:
    AdminCmds& AddPanel() {
        auto& panel = Scenes::Build("Panel", [this](Object& object) {
            floor = object.AddChild("Floor").Add<Text>();
            pieces = object.AddChild("Pieces").Add<Text>();
            object.Add<AdminCmds>(AdminCmds::Parts{.currentFloorText = floor, .pieceCountText = pieces});
        });
        return *panel.Get<AdminCmds>();
    }

    Ref<Text> floor, pieces;
};

TEST_F(AdminCmdsTest, EveryFloorChangeIsKeptWithinTheTowerSavedAndAnnounced) {
    std::vector<int> floors;
    AdminCmds::OnChangeFloor().Subscribe([&](int stage) {
        // The new floor is already stored when the listeners hear of it.
        EXPECT_EQ(Store::GetInt("Stage"), stage);
        floors.push_back(stage);
    });
    AdminCmds::ReduceStage(1);
    AdminCmds::AddStage(2);
    AdminCmds::ReduceStage(5);
    AdminCmds::AddStage(99);
    AdminCmds::AddStage(1);
    // From floor 1 with nothing saved: 1 - 1 stays at 1, 1 + 2 is 3, 3 - 5 stops at 1, 1 + 99 is
    // 100, and 100 + 1 stays there. A change that moves nothing is announced too.
    EXPECT_THAT(floors, testing::ElementsAre(1, 3, 1, 100, 100));
    Frames();
    EXPECT_TRUE(frame::WasSaveAsked());
}

TEST_F(AdminCmdsTest, TheFloorLabelFlashesOnlyAtAnEndOfTheTower) {
    Store::SetInt("Stage", 3);
    auto& admin = AddPanel();
    admin.DownFloor();
    Seconds(0.8f);
    EXPECT_EQ(floor->GetText(), "Floor: 2");
    EXPECT_EQ(floor->Color, colors::WHITE);
    // This step reaches floor 1, the lower end, and so the label flashes.
    admin.DownFloor();
    Seconds(0.8f);
    EXPECT_EQ(floor->Color, colors::RED);
}

TEST_F(AdminCmdsTest, CountersStartFromTheSaveAndOutlastAWipe) {
    Store::SetInt("PieceCount", 10);
    AddPanel();
    EXPECT_EQ(pieces->GetText(), "10");

    Store::DeleteAll();
    ReloadScene();
    AddPanel();
    AdminCmds::UpdatePieceCount(-12);
    // The 10 outlived the wiped store and the reload, and 10 - 12 is -2: the count is not held at
    // zero.
    EXPECT_EQ(pieces->GetText(), "-2");
    EXPECT_EQ(Store::GetInt("PieceCount"), -2);
}

} // namespace
} // namespace game
