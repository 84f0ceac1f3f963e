#include "engine/storage/Store.h"
#include "playtest/CrashSession.h"
#include "support/GameTest.h"

#include <fstream>

// The crash check passes only if the saves that kills leave are sound, and the purchases that it kills in are whole.
// Here its verdicts are shown to fail on a save or a purchase that was broken on purpose. One is not: a purchase that
// asks for no save cannot be made without changing the shop.

namespace game {
namespace {

using playtest::Failure;
using playtest::Snapshot;
using testing::HasSubstr;
using testing::ThrowsMessage;

constexpr playtest::Purchase CROWBAR{"", "Shop/Crowbar/Action", "", "CrowbarBuyed"};

class CrashCheckTest : public GameTest {
protected:
    std::string SavePath() const { return TemporaryFolder() + "/save.db"; }

    /// Changes the save as a frame would, and reads it back as the check does.
    Snapshot Commit(const std::function<void()>& change) const {
        {
            const Application application({.savePath = SavePath()});
            change();
            Store::Save();
        }
        return playtest::ReadSave(SavePath());
    }
};

TEST_F(CrashCheckTest, ASaveThatIsNotWhatWasCommittedIsCaught) {
    const Snapshot committed = Commit([] { Store::SetInt("Coins", 500); });
    const Snapshot unfinished = Commit([] {
        Store::SetInt("Coins", 400);
        Store::SetString("CrowbarBuyed", "Crowbar");
    });
    const Snapshot torn = Commit([] { Store::DeleteKey("CrowbarBuyed"); });
    EXPECT_FALSE(playtest::IsOfTheUnfinishedFrame(committed, committed, unfinished));
    EXPECT_TRUE(playtest::IsOfTheUnfinishedFrame(unfinished, committed, unfinished));
    // The coins went, the crowbar did not come.
    EXPECT_THAT([&] { playtest::IsOfTheUnfinishedFrame(torn, committed, unfinished); },
                ThrowsMessage<Failure>(testing::StrEq("the save is not what was committed:\n  Coins: 500 -> 400")));
}

TEST_F(CrashCheckTest, ADamagedSaveIsCaught) {
    Commit([] { Store::SetInt("Coins", 500); });
    std::ofstream(SavePath(), std::ios::trunc) << "These are not the pages of a database.";
    EXPECT_THAT([&] { playtest::ReadSave(SavePath()); },
                ThrowsMessage<Failure>(HasSubstr("the save is damaged or cannot be written")));
}

class PurchaseCheckTest : public CrashCheckTest {
protected:
    void SetUp() override {
        playtest::PrepareSession(*this);
        Play("walk Counter\n tap Interact\n wait 0.5\n tap WeaponsTab");
    }

    /// After the shop's own handler.
    static void OnBuy(std::function<void()> handler) {
        Named<TouchArea>(CROWBAR.Button).OnClick.Subscribe(std::move(handler));
    }

    int FramesSinceBuying = -1;
};

TEST_F(PurchaseCheckTest, PassesAPurchaseThatIsWhole) {
    playtest::Buy(*this, CROWBAR);
}

TEST_F(PurchaseCheckTest, CatchesOneThatTakesTheCoinsWithoutTheGoods) {
    OnBuy([] { Store::DeleteKey(CROWBAR.Goods); });
    EXPECT_THAT([&] { playtest::Buy(*this, CROWBAR); },
                ThrowsMessage<Failure>(HasSubstr(
                    "Shop/Crowbar/Action did not trade Coins for CrowbarBuyed in one frame:\n  Coins: 500000 -> ")));
}

TEST_F(PurchaseCheckTest, CatchesOneThatGoesOnInALaterFrame) {
    OnBuy([this] { FramesSinceBuying = 0; });
    AfterEachFrame.emplace_back([this] {
        if (FramesSinceBuying >= 0 && ++FramesSinceBuying == 3) Store::SetInt("CrowbarItemLevel", 5);
    });
    EXPECT_THAT(
        [&] { playtest::Buy(*this, CROWBAR); },
        ThrowsMessage<Failure>(HasSubstr("Shop/Crowbar/Action went on in a later frame:\n  CrowbarItemLevel:")));
}

} // namespace
} // namespace game
