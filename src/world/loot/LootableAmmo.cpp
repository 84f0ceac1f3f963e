/*
 * Adds the picked-up rounds to the inventory, refreshes the ammo displays and destroys the
 * pick-up.
 */
#include "world/loot/LootableAmmo.h"

#include "inventory/InventoryPresenter.h"
#include "inventory/shop/ShopPresenter.h"
#include "player/weapons/BulletModel.h"

namespace game {

LootableAmmo::LootableAmmo(BulletModel& ammoType) : _ammoType(ammoType) {
    Name = ammoType.Stats->Name;
}

// Ignores the flag: the spaces stay, and the name is read from the model's stats, not from the
// copy in `Name`.
std::string LootableAmmo::GetName(bool) const {
    return _ammoType->Stats->Name;
}

Task<> LootableAmmo::CollectAsync(Ref<ShopPresenter> presenter, int count, CancelSource) {
    co_await NextFrame(DestroyToken());
    InventoryPresenter& inventory = presenter->Inventory();
    inventory.EquipBullets(_ammoType, static_cast<float>(count), false);
    inventory.UpdateAmmoUIInSlots();
    inventory.OuterInventory->UpdateAmmoCount(inventory);
    Destroy(GetObject());
}

} // namespace game
