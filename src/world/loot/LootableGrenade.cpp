/*
 * Moves as many grenades as fit from the pick-up to the player and leaves the rest lying. The
 * vending row of the same name supplies the grenade model, and the quick slot supplies the limit.
 */
#include "world/loot/LootableGrenade.h"

#include "core/SaveData.h"
#include "core/SaveKeys.h"
#include "engine/scene/Scenes.h"
#include "inventory/InventoryPresenter.h"
#include "inventory/quickbar/ThrowingOuterSlot.h"
#include "inventory/shop/ShopPresenter.h"
#include "inventory/vending/GrenadeVendingItem.h"
#include "inventory/window/GrenadeSlot.h"
#include "player/weapons/BaseGrenade.h"

namespace game {

namespace {

Ref<GrenadeVendingItem> FindRow(const std::string& grenadeName) {
    for (const auto& row : Scenes::FindAll<GrenadeVendingItem>(true))
        if (row->GrenadeModel->Name == grenadeName) return row;
    return nullptr;
}

} // namespace

// A count of 0 leaves the number of grenades alone, so a fresh pick-up still holds its default of
// 1.
void LootableGrenade::SetCount(int count) {
    LootableItem::SetCount(count);
    if (Count > 0) SetGrenadeCount(Count);
}

Task<> LootableGrenade::CollectAsync(Ref<ShopPresenter> presenter, int, CancelSource) {
    const auto row = FindRow(GetName(true));
    if (!row) {
        co_await NextFrame();
        co_return;
    }
    InventoryPresenter& inventory = presenter->Inventory();
    const auto quickSlot = inventory.GetOuterGrenadeSlot();
    if (!quickSlot) co_return;

    const auto grenade = row->GrenadeModel;
    const auto holder = inventory.GetSlotWithGrenade(grenade);
    const auto slot = holder ? holder : inventory.GetFirstEmptyGrenadeSlot();
    const int held = holder ? holder->CountInSlot : 0;
    // With a limit of 5, 3 held and 4 lying here, min(4, 5 - 3) = 2 are taken and 2 stay. A full
    // slot gives 0, and nothing changes.
    const int taken = std::min(_grenadeCount, quickSlot->MaxCountInSlot - held);
    if (!slot || taken <= 0) co_return;

    inventory.AddGrenade(grenade, taken);
    // The slots and the save take the new total, whereas `AddGrenade` above takes only what was
    // added.
    slot->Initialize(grenade, inventory, held + taken);
    quickSlot->Initialize(grenade, held + taken);
    SetGrenadeCount(_grenadeCount - taken);
    if (_grenadeCount == 0) Destroy(GetObject());

    row->UpdateAllButtonsState();
    SaveData::SaveInt(grenade->Name + SaveKeys::EQUIPED_ITEM, held + taken, true);
    co_await NextFrame();
}

} // namespace game
