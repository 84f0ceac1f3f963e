#include "core/SaveData.h"
#include "core/SaveKeys.h"
#include "engine/scene/Scenes.h"
#include "engine/storage/Store.h"
#include "inventory/InventoryPresenter.h"
#include "inventory/quickbar/PMIOuterSlot.h"
#include "inventory/quickbar/ThrowingOuterSlot.h"
#include "inventory/shop/ShopPresenter.h"
#include "inventory/vending/AmmoVendingItem.h"
#include "inventory/vending/GrenadeVendingItem.h"
#include "inventory/vending/PMIVendingItem.h"
#include "inventory/window/GrenadeSlot.h"
#include "inventory/window/PMISlot.h"
#include "player/buffs/PMIItem.h"
#include "player/items/ArmorItem.h"
#include "player/items/WeaponItem.h"
#include "player/weapons/BaseGrenade.h"
#include "player/weapons/BulletModel.h"

// The saved loadout goes back in through the ordinary operations, which save it again as it was. The work is spread
// over the scene's first frames, behind the opening curtain.

namespace game {
namespace {

using AmmoRows = std::vector<Ref<AmmoVendingItem>>;

/// One always lies in the shop room. It can be held from floor to floor, but has to be found again to be owned.
constexpr const char* FREE_WEAPON_NAME = "NailStick";

bool IsSaved(const BaseItem& item, const char* suffix) {
    return Store::HasKey(item.Name + suffix);
}

void RestoreRounds(InventoryPresenter& inventory, const Ref<BulletModel>& bullet) {
    const std::string& name = bullet->GetObject().Name;
    inventory.AddBullet(bullet, Store::GetInt(name + SaveKeys::REMAINING_ITEM_IN_INVENTORY));
    inventory.Model->RestoreEquipedBullets(bullet, Store::GetInt(name + SaveKeys::INVENTORY_EQUIPED_BULLET_COUNT));
}

/// Whoever owns it now, since a weapon that was put away or dropped keeps what is in it.
void RestoreClipAndStrikes(WeaponItem& weapon, const AmmoRows& rows) {
    weapon.CurrentStirkesForLevel = Store::GetInt(weapon.Name + SaveKeys::ITEM_STRIKES_FOR_LEVEL);
    if (!IsSaved(weapon, SaveKeys::ITEM_EQUIPED_BULLET_COUNT)) return;
    const std::string type = Store::GetString(weapon.Name + SaveKeys::ITEM_EQUIPED_BULLET_NAME);
    const int rounds = Store::GetInt(weapon.Name + SaveKeys::ITEM_EQUIPED_BULLET_COUNT);
    const auto row = std::find_if(rows.begin(), rows.end(),
                                  [&](const auto& each) { return each->BulletModel->Stats->Name == type; });
    weapon.SetAmmoInClip(row == rows.end() ? weapon.EquipedBullet : (*row)->BulletModel,
                         std::min(rounds, int(weapon.ItemStats->ammo)));
}

/// True when it is worn again. Its saved durability came with its level table.
bool RestoreArmor(ShopPresenter& shop, const Ref<BaseItem>& item) {
    if (!IsSaved(*item, SaveKeys::BUYED_ITEM) || item->Name == ArmorItem::DEFAULT_ARMOR_NAME) return false;
    if (!item->IsCraftedItem) shop.Inventory().AddItem(item);
    if (!IsSaved(*item, SaveKeys::EQUIPED_ITEM)) return false;
    shop.EquipItem(item, false);
    return true;
}

/// A stack that finds no slot stays owned, and is no longer saved as loaded.
template <class Goods, class Inner, class Outer>
void RestoreStack(InventoryPresenter& inventory, const Ref<Goods>& goods, const Ref<Inner>& inner,
                  const Ref<Outer>& outer) {
    const std::string key = goods->Name + SaveKeys::EQUIPED_ITEM;
    const int count = Store::GetInt(key);
    if (count <= 0) return;
    if (inner && outer) {
        inner->Initialize(goods, inventory, count);
        outer->Initialize(goods, count);
    } else {
        SaveData::RemoveKey(key);
    }
}

/// Needs the worn armor, which opens the slots.
void RestoreStacks(InventoryPresenter& inventory) {
    for (const auto& row : inventory.GrenadeVendingItems)
        RestoreStack(inventory, row->GrenadeModel, inventory.GetFirstEmptyGrenadeSlot(),
                     inventory.GetOuterGrenadeSlot());
    for (const auto& row : inventory.PMIVendingItems) {
        const auto pmi = row->PMIItem;
        inventory.AddPMI(pmi, Store::GetInt(pmi->Name + SaveKeys::BUYED_ITEM));
        RestoreStack(inventory, pmi, inventory.GetFirstEmptyPMISlot(), inventory.GetFirstEmptyPMIOuterSlot());
    }
}

/// True when it is back in its slot.
bool RestoreWeapon(ShopPresenter& shop, const Ref<WeaponItem>& weapon) {
    InventoryPresenter& inventory = shop.Inventory();
    if (!IsSaved(*weapon, SaveKeys::BUYED_ITEM)) return false;
    if (weapon->Name != FREE_WEAPON_NAME) inventory.AddItem(weapon);
    if (!IsSaved(*weapon, SaveKeys::EQUIPED_ITEM)) return false;

    for (const auto& slot : inventory.View->InventorySlots) {
        if (Store::GetString(slot->SaveKey()) != weapon->Name) continue;
        shop.EquipItem(weapon, false);
        inventory.EquipItemInSlot(*slot);
        return true;
    }
    SaveData::RemoveKey(weapon->Name + SaveKeys::EQUIPED_ITEM);
    return false;
}

template <class Row>
Task<> RefreshFirstRow(const std::vector<Ref<Row>>& rows) {
    if (!rows.empty()) rows.front()->UpdateUI();
    co_await NextFrame();
}

} // namespace

Task<> ShopPresenter::GiveKitStart() {
    const Finally done([this] { _loadoutIsRestored = true; });
    co_await DelayFrames(2);

    const auto defaultArmor = FindItem(ArmorItem::DEFAULT_ARMOR_NAME);
    if (!defaultArmor) {
        Log::Info("BaseArmor is null, kit start not active!");
        co_return;
    }
    Inventory().AddItem(defaultArmor);
    EquipItem(defaultArmor, false);
    co_await NextFrame();

    const AmmoRows ammoRows = Scenes::FindAll<AmmoVendingItem>(true);
    for (const auto& row : ammoRows) RestoreRounds(Inventory(), row->BulletModel);
    Inventory().UpdateAmmoUIInSlots();
    for (const auto& row : Inventory().GrenadeVendingItems)
        Inventory().AddGrenade(row->GrenadeModel, Store::GetInt(row->GrenadeModel->Name + SaveKeys::BUYED_ITEM));
    co_await RefreshFirstRow(Inventory().GrenadeVendingItems);
    co_await RefreshFirstRow(ammoRows);
    co_await RefreshFirstRow(Inventory().PMIVendingItems);

    for (const auto& item : Model->Items)
        if (!item.As<WeaponItem>() && RestoreArmor(*this, item) && IsSaved(*item, SaveKeys::ITEM_DURABILITY))
            co_await NextFrame();
    RestoreStacks(Inventory());
    co_await NextFrame();

    for (const auto& item : Model->Items) {
        const auto weapon = item.As<WeaponItem>();
        if (!weapon) continue;
        // Before it is placed, so that the hand makes its pool of the loaded type and shows the saved strikes.
        RestoreClipAndStrikes(*weapon, ammoRows);
        if (RestoreWeapon(*this, weapon))
            co_await DelayFrames(IsSaved(*weapon, SaveKeys::ITEM_EQUIPED_BULLET_COUNT) ? 3 : 2);
    }
    // Placing a weapon leaves the window open for longer than the curtain stays down.
    Inventory().View->InventorySetActive(false);
    Inventory().OuterInventory->UpdateAmmoCount(Inventory());
}

} // namespace game
