/*
 * Passes its own `Count`, not the argument, to the piece counter and destroys itself.
 */
#include "world/loot/LootablePiece.h"

#include "core/AdminCmds.h"

namespace game {

Task<> LootablePiece::CollectAsync(Ref<ShopPresenter>, int, CancelSource) {
    AdminCmds::UpdatePieceCount(Count);
    Destroy(GetObject());
    co_await NextFrame();
}

} // namespace game
