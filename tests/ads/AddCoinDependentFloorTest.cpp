#include "core/AdminCmds.h"
#include "inventory/InventoryPresenter.h"
#include "support/GameTest.h"

namespace game {
namespace {

// The stand offers a hundred coins a floor, and only to a wallet that holds fewer.
TEST_F(GameTest, TheCoinStandFollowsTheFloorAndTheWallet) {
    StartGame({{"Stage", 7}, {"Coins", 650}});
    const Object& offer = FindNamed("CoinOffer");
    EXPECT_EQ(TextOf("CoinOffer/Amount"), "+700");
    EXPECT_TRUE(offer.ActiveSelf());

    Resolve<InventoryPresenter>().AddCoins(50);
    EXPECT_FALSE(offer.ActiveSelf()) << "exactly the offer is not fewer";

    AdminCmds::AddStage(1);
    EXPECT_EQ(TextOf("CoinOffer/Amount"), "+800");
    EXPECT_TRUE(offer.ActiveSelf());

    Play("walk CoinStand\ntap CoinOffer\nwait until hidden AdCard");
    EXPECT_EQ(Resolve<InventoryPresenter>().Model->Coins(), 1500)
        << "the offer is paid whole, whatever the wallet holds";
    EXPECT_FALSE(offer.ActiveSelf());
}

} // namespace
} // namespace game
