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

/// A crafted armor is kept as a bought one is, until it breaks: its break takes away the mark of its making, and leaves
/// its purchase.
bool IsOwned(const BaseItem& item) {
    return IsSaved(item, SaveKeys::BUYED_ITEM) && (!item.IsCraftedItem || IsSaved(item, SaveKeys::CRAFTED_ITEM));
}

/// True when it is worn again. Its saved durability came with its level table.
bool RestoreArmor(ShopPresenter& shop, const Ref<BaseItem>& item) {
    if (!IsSaved(*item, SaveKeys::BUYED_ITEM) || item->Name == ArmorItem::DEFAULT_ARMOR_NAME) return false;
    if (IsOwned(*item)) shop.Inventory().AddItem(item);
    if (!IsSaved(*item, SaveKeys::EQUIPED_ITEM)) return false;
    shop.EquipItem(item, false);
    return true;
}

template <class Goods>
int SavedLoad(const Goods& goods) {
    return Store::GetInt(goods.Name + SaveKeys::EQUIPED_ITEM);
}

bool IsEmpty(const GrenadeSlot& slot) {
    return !slot.GrenadeItem;
}

bool IsEmpty(const PMISlot& slot) {
    return !slot.PMIItem;
}

bool IsOpen(const InventorySlot& slot) {
    return slot.GetObject().ActiveSelf();
}

/// What goes back into each slot, in the slots' order: each loaded stack into the slot that saved its name, or, when
/// none does, as in older saves, into the first that is free and open. A stack that finds none stays owned, and is no
/// longer saved as loaded. Without `shutSlotsKeepTheirs`, a stack whose slot the worn armor has shut is one of those,
/// as it would be once the armor change that shut it had settled: a restart gives back the same, however soon it comes.
template <class Goods, class Slot>
std::vector<Ref<Goods>> Placements(const std::vector<Ref<Goods>>& goods, const std::vector<Ref<Slot>>& slots,
                                   bool shutSlotsKeepTheirs) {
    std::vector<Ref<Goods>> placed(slots.size());
    const auto place = [&](const Ref<Goods>& stack, auto fits) {
        for (std::size_t i = 0; i < slots.size(); ++i) {
            if (placed[i] || !IsEmpty(*slots[i]) || !fits(*slots[i])) continue;
            placed[i] = stack;
            return true;
        }
        return false;
    };
    const auto unload = [](const Ref<Goods>& stack) { SaveData::RemoveKey(stack->Name + SaveKeys::EQUIPED_ITEM); };
    std::vector<Ref<Goods>> unnamed;
    for (const auto& stack : goods) {
        if (SavedLoad(*stack) <= 0) continue;
        const auto names = [&](const Slot& slot) { return Store::GetString(slot.SaveKey()) == stack->Name; };
        if (place(stack, [&](const Slot& slot) { return names(slot) && (shutSlotsKeepTheirs || IsOpen(slot)); }))
            continue;
        if (std::any_of(slots.begin(), slots.end(), [&](const auto& slot) { return names(*slot); }))
            unload(stack);
        else
            unnamed.push_back(stack);
    }
    for (const auto& stack : unnamed)
        if (!place(stack, [](const Slot& slot) { return IsOpen(slot); })) unload(stack);
    return placed;
}

void RestoreGrenades(InventoryPresenter& inventory) {
    std::vector<Ref<BaseGrenade>> grenades;
    for (const auto& row : inventory.GrenadeVendingItems) grenades.push_back(row->GrenadeModel);
    // Read first, since loading the quick bar saves it anew.
    const bool quickBarIsSaved = Store::HasKey(SaveKeys::SAVED_OUTER_GRENADE);
    const std::string onQuickBar = Store::GetString(SaveKeys::SAVED_OUTER_GRENADE);

    const auto slots = inventory.GetAllSlotsWithType<GrenadeSlot>();
    // A grenade stays in a shut slot, to be dropped if the armor breaks.
    const auto placed = Placements(grenades, slots, true);
    Ref<GrenadeSlot> quick;
    for (std::size_t i = 0; i < slots.size(); ++i) {
        if (!placed[i]) continue;
        slots[i]->Initialize(placed[i], inventory, SavedLoad(*placed[i]));
        if (!quickBarIsSaved || placed[i]->Name == onQuickBar) quick = slots[i];
    }
    // Above its limit too, until the next throw.
    if (quick) inventory.GetOuterGrenadeSlot()->Initialize(quick->GrenadeItem, quick->CountInSlot);
    // Each slot filled took the frame; it belongs to the stack on the quick bar.
    if (!slots.empty()) (quick ? quick : slots.front())->DisableAllOutlines(inventory, !quick);
}

/// The window's consumable slots and the quick bar's are filled side by side.
void RestoreConsumables(InventoryPresenter& inventory) {
    std::vector<Ref<PMIItem>> consumables;
    for (const auto& row : inventory.PMIVendingItems) {
        consumables.push_back(row->PMIItem);
        inventory.AddPMI(row->PMIItem, Store::GetInt(row->PMIItem->Name + SaveKeys::BUYED_ITEM));
    }
    auto slots = inventory.GetAllSlotsWithType<PMISlot>();
    std::vector<Ref<PMIOuterSlot>> quickSlots;
    for (const auto& slot : inventory.OuterInventory->OuterSlots)
        if (const auto quick = slot.As<PMIOuterSlot>()) quickSlots.push_back(quick);
    slots.resize(std::min(slots.size(), quickSlots.size()));

    const auto placed = Placements(consumables, slots, false);
    for (std::size_t i = 0; i < slots.size(); ++i) {
        if (!placed[i]) continue;
        slots[i]->Initialize(placed[i], inventory, SavedLoad(*placed[i]));
        quickSlots[i]->Initialize(placed[i], SavedLoad(*placed[i]));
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
        inventory.RestoreItemInSlot(*slot);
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
    // With the worn armor, which opens the slots.
    RestoreGrenades(Inventory());
    RestoreConsumables(Inventory());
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
