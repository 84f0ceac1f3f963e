/*
 * Sells packs of ammunition and passes them on to the equipped guns. A paid pack first joins the
 * reserve, and `SupplyWeapons` then goes through the active weapon slots, moves rounds to each gun
 * that `Feeds` accepts, and takes that gun in hand. The reload waits until the row is no longer
 * active.
 */
#include "inventory/vending/AmmoVendingItem.h"

#include "inventory/InventoryPresenter.h"
#include "inventory/window/WeaponSlot.h"
#include "player/items/WeaponItem.h"
#include "player/weapons/BulletModel.h"
#include "player/weapons/WeaponController.h"

namespace game {

const std::string& AmmoVendingItem::GoodsName() const {
    // The object's name, whereas `Feeds` matches the buttons by `Stats->Name`.
    return BulletModel->GetObject().Name;
}

void AmmoVendingItem::UpdateUI() {
    ShowReserve(_inventory->GetBulletCount(BulletModel));
    VendingItem::UpdateUI();
}

void AmmoVendingItem::BuyItem() {
    if (!PayForPack()) return;
    // The reserve has to grow before `SupplyWeapons` runs, which takes no more than the reserve
    // holds.
    _inventory->AddBullet(BulletModel, BuyItemCount);
    UpdateUI();
    SupplyWeapons().Forget();
}

Task<> AmmoVendingItem::SupplyWeapons() {
    for (const auto& slot : _inventory->GetSlotsActiveBySelf<WeaponSlot>()) {
        // With a pack of 30 and 12 in reserve, 12 rounds are offered. Counted anew for each slot,
        // as the loop is suspended in between.
        const int rounds = std::min(BuyItemCount, _inventory->GetBulletCount(BulletModel));
        if (!Feeds(*slot, rounds)) continue;
        _inventory->EquipBullets(BulletModel, float(rounds), true);
        _inventory->OuterInventory->UpdateAmmoCount(*_inventory);
        UpdateUI();
        co_await _inventory->SwapSlots(slot->Id, false);

        // Going inactive is the very event awaited, so the wait is tied to the row's destruction
        // instead.
        co_await WaitUntil([this] { return !GetObject().ActiveInHierarchy(); }, DestroyToken());
        WeaponController& controller = _inventory->GetWeaponController();
        controller.ReloadByButton = true;
        co_await controller.StartReload(0, 0);
    }
    UpdateUI();
}

bool AmmoVendingItem::Feeds(const WeaponSlot& slot, int rounds) const {
    const auto gun = slot.Gun();
    if (!gun || std::find(gun->BulletTypes.begin(), gun->BulletTypes.end(), BulletModel) == gun->BulletTypes.end())
        return false;
    for (const auto& button : slot.AmmoInvSlots) {
        if (button->Name != BulletModel->Stats->Name || !button->GetObject().ActiveSelf())
            Log::Info("Слот {} не активирован!", BulletModel->Stats->Name);
        else if (_inventory->CanEquipBullets(BulletModel, rounds))
            return true;
    }
    return false;
}

} // namespace game
