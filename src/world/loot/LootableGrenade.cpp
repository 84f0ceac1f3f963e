#include "world/loot/LootableGrenade.h"

#include "core/SaveData.h"
#include "core/SaveKeys.h"
#include "inventory/InventoryPresenter.h"
#include "inventory/quickbar/ThrowingOuterSlot.h"
#include "inventory/shop/ShopPresenter.h"
#include "inventory/vending/GrenadeVendingItem.h"
#include "inventory/window/GrenadeSlot.h"
#include "player/weapons/BaseGrenade.h"

namespace game {

namespace {

Ref<GrenadeVendingItem> FindRow(const InventoryPresenter& inventory, const std::string& grenadeName) {
    for (const auto& row : inventory.GrenadeVendingItems)
        if (row && row->GrenadeModel->Name == grenadeName) return row;
    return nullptr;
}

} // namespace

void LootableGrenade::SetCount(int count) {
    LootableItem::SetCount(count);
    if (Count > 0) SetGrenadeCount(Count);
}

Task<> LootableGrenade::CollectAsync(Ref<ShopPresenter> presenter, int, CancelSource) {
    InventoryPresenter& inventory = presenter->Inventory();
    const auto row = FindRow(inventory, GetName(true));
    const auto quickSlot = inventory.GetOuterGrenadeSlot();
    if (!row || !quickSlot) co_return;

    const auto grenade = row->GrenadeModel;
    const auto holder = inventory.GetSlotWithGrenade(grenade);
    const auto slot = holder ? holder : inventory.GetFirstEmptyGrenadeSlot();
    const int held = holder ? holder->CountInSlot : 0;
    const int taken = std::min(_grenadeCount, quickSlot->MaxCountInSlot - held);
    if (!slot || taken <= 0) co_return;

    inventory.AddGrenade(grenade, taken);
    slot->Initialize(grenade, inventory, held + taken);
    quickSlot->Initialize(grenade, held + taken);
    SetGrenadeCount(_grenadeCount - taken);
    if (_grenadeCount == 0) Destroy(GetObject());

    row->UpdateAllButtonsState();
    SaveData::SaveInt(grenade->Name + SaveKeys::EQUIPED_ITEM, held + taken, true);
    co_await NextFrame();
}

} // namespace game
