/*
 * Collects a weapon, or turns a duplicate into ammo. One that is not equipped is offered for a
 * slot and taken once it is in one; a ranged one already held refills its ammo. In other cases the
 * pick-up stays.
 */
#include "world/loot/LootableWeapon.h"

#include "inventory/InventoryPresenter.h"
#include "inventory/shop/ShopPresenter.h"
#include "inventory/window/WeaponSlot.h"
#include "player/items/WeaponItem.h"
#include "player/weapons/BulletModel.h"

namespace game {

Task<> LootableWeapon::CollectAsync(Ref<ShopPresenter> presenter, int, CancelSource) {
    const auto found = presenter->FindItem(GetName(true)).As<WeaponItem>();
    if (!found) {
        Log::Info("ITEM HAS NOT FOUND!");
        co_return;
    }
    InventoryPresenter& inventory = presenter->Inventory();
    if (!inventory.IsEquiped(Ref<BaseItem>(found))) {
        presenter->EquipItem(found, true);
        // A later try still calls `EquipItem` above, but starts no second wait, which would buy
        // the weapon twice.
        if (!_awaitsSlot) co_await TakeOnceEquipped(presenter, found);
    } else if (found->IsRanged() && inventory.ContainsItem(found)) {
        Refill(inventory, *found);
    }
}

// The player may close the window without choosing a slot, and try again later: one wait serves all tries.
Task<> LootableWeapon::TakeOnceEquipped(Ref<ShopPresenter> presenter, Ref<WeaponItem> weapon) {
    _awaitsSlot = true;
    const Ref<BaseItem> item = weapon;
    co_await WaitUntil([presenter, item] { return presenter->Inventory().IsEquiped(item); }, DestroyToken());
    presenter->BuyItem(item, true);
    WithdrawAndDestroy();
}

// Call it only for a weapon that lies in a slot. Each purchased ammo type gets the weapon's full
// `ammo` amount. `Id` indexes `BulletTypes`, so with two types the buttons 0 and 1 count and
// button 2 is skipped.
void LootableWeapon::Refill(InventoryPresenter& inventory, WeaponItem& weapon) {
    for (const auto& button : inventory.GetSlotWithItem(weapon).As<WeaponSlot>()->AmmoInvSlots)
        if (button->Id < static_cast<int>(weapon.BulletTypes.size()) && button->Purchased(weapon.Name))
            inventory.EquipBullets(weapon.BulletTypes[button->Id], weapon.ItemStats->ammo, false);
    WithdrawAndDestroy();
    inventory.OuterInventory->UpdateAmmoCount(inventory);
}

} // namespace game
