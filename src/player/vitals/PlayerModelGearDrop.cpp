/*
 * Strips the gear that a broken armor can no longer carry and lays it on the ground as pickups.
 * The three Drop methods first gather the items, then take them out of the inventory and the save
 * within the same call, and finally hand a list to SpawnDrops, which creates the pickups over the
 * following frames. The jersey must already be on, since the search for weapons and grenades goes
 * by the slots it has shut.
 */
#include "core/SaveData.h"
#include "core/SaveKeys.h"
#include "engine/scene/Resources.h"
#include "inventory/InventoryPresenter.h"
#include "inventory/quickbar/PMIOuterSlot.h"
#include "inventory/quickbar/ThrowingOuterSlot.h"
#include "inventory/window/GrenadeSlot.h"
#include "inventory/window/PMISlot.h"
#include "inventory/window/WeaponSlot.h"
#include "player/buffs/PMIItem.h"
#include "player/items/WeaponItem.h"
#include "player/vitals/PlayerModel.h"
#include "player/vitals/PlayerPresenter.h"
#include "player/weapons/BaseGrenade.h"
#include "world/loot/LootableItem.h"
#include "world/loot/LootableItemCollisionZone.h"

namespace game {

namespace {

// Weapons and grenades fall from the slots that the jersey, just put on, has shut, whether the inventory window
// happens to be open or not; consumables from all but the first slot. The first of each kind is the player's own.
constexpr int KEPT_WEAPON_SLOT = 0;
constexpr int KEPT_CONSUMABLE_SLOT = 4;
constexpr int KEPT_GRENADE_SLOT = 8;

constexpr float SCATTER = 2;

// The folder must end in a slash, as the item's name is simply joined on and has to match the
// resource's. The callers test the result, which is empty when nothing was found.
Ref<LootableItemCollisionZone> FindPickup(const char* folder, const std::string& name) {
    return Resources::Load<LootableItemCollisionZone>(folder + name);
}

struct Drop {
    Ref<LootableItemCollisionZone> Pickup;
    int Count = 1;
};

/// One a frame, from the next frame on, and so outside the contact notice that the breaking hit may have come in.
Task<> SpawnDrops(Ref<InventoryPresenter> inventory, std::vector<Drop> drops) {
    // The parameters are held by value because the method that started this has returned before
    // the drops appear; references to its locals would dangle after the first wait. An empty list
    // ends without waiting.
    for (const Drop& drop : drops) {
        // Weapons, grenades and consumables each have a task of their own, and these run side by
        // side: three weapons and one grenade take three frames, not four.
        co_await NextFrame();
        PlayerModel::SpawnLootableItem(drop.Pickup->GetObject(), *inventory, drop.Count);
    }
}

} // namespace

void PlayerModel::DropEquipedWeapons(Ref<PlayerPresenter> player) {
    const auto inventory = player->Inventory;
    // Gathered before anything is unequipped, so that the search doesn't run over slots while they
    // are being emptied.
    std::vector<Ref<WeaponItem>> weapons;
    for (const auto& slot : inventory->GetSlotsInactiveBySelf<WeaponSlot>())
        if (const auto weapon = slot->Item.As<WeaponItem>(); weapon && slot->Id != KEPT_WEAPON_SLOT)
            weapons.push_back(weapon);

    std::vector<Drop> drops;
    for (const auto& weapon : weapons) {
        const auto pickup = FindPickup("LootableItems/Weapons/", weapon->Name);
        // A weapon that has no pickup stays in its slot and in the save; taken out, it would be
        // gone with nothing on the ground.
        if (!pickup) {
            Log::Info("Объект {} не найден в ресурсах и не был создан", weapon->Name);
            continue;
        }
        drops.push_back({pickup, 1});
        inventory->UnequipItemInSlot(weapon, true);
        SaveData::RemoveKey(weapon->Name + SaveKeys::EQUIPED_ITEM);
        SaveData::RemoveKey(weapon->Name + SaveKeys::BUYED_ITEM);
    }
    SpawnDrops(inventory, std::move(drops)).Forget();
}

void PlayerModel::DropEquipedGrenades(Ref<PlayerPresenter> player) {
    const auto inventory = player->Inventory;
    std::vector<Ref<BaseGrenade>> grenades;
    for (const auto& slot : inventory->GetSlotsInactiveBySelf<GrenadeSlot>())
        if (slot->GrenadeItem && slot->Id != KEPT_GRENADE_SLOT) grenades.push_back(slot->GrenadeItem);

    std::vector<Drop> drops;
    for (const auto& grenade : grenades) {
        if (const auto pickup = FindPickup("LootableItems/Grenades/", grenade->Name)) {
            const auto slot = inventory->GetSlotWithGrenade(grenade);
            const auto outerSlot = inventory->GetOuterGrenadeSlot();
            // Leaves the loop, not the method: what was listed before still falls.
            if (!slot || !outerSlot) break;
            // The count is copied before the slot is cleared. A stack of 3 becomes one pickup that
            // holds 3, not three pickups.
            drops.push_back({pickup, slot->CountInSlot});
            inventory->Model->RemoveGrenade(grenade, slot->CountInSlot);
            slot->ClearSlot();
            // It may hold the grenade of a slot that stays open, which is not dropped.
            if (outerSlot->Holds(*grenade)) outerSlot->ClearSlot();
        } else {
            Log::Info("Объект гранаты {} не найден в ресурсах и не был создан", grenade->Name);
        }
        SaveData::RemoveKey(grenade->Name + SaveKeys::EQUIPED_ITEM);
    }
    SpawnDrops(inventory, std::move(drops)).Forget();
}

void PlayerModel::DropEquipedPMI(Ref<PlayerPresenter> player) {
    const auto inventory = player->Inventory;
    std::vector<Ref<PMIItem>> consumables;
    // With slot 4 kept, a consumable in slot 5 falls even if its slot is still open.
    for (const auto& slot : inventory->GetAllSlotsWithType<PMISlot>())
        if (slot->PMIItem && slot->Id != KEPT_CONSUMABLE_SLOT) consumables.push_back(slot->PMIItem);

    std::vector<Drop> drops;
    for (const auto& consumable : consumables) {
        const auto pickup = FindPickup("LootableItems/PMI/", consumable->Name);
        if (!pickup) {
            Log::Info("Объект pmi {} не найден в ресурсах и не был создан", consumable->Name);
            continue;
        }
        const auto slot = inventory->GetSlotWithPMI(consumable);
        const auto outerSlot = inventory->GetOuterPMISlotWithItem(consumable);
        if (!slot || !outerSlot) break;
        drops.push_back({pickup, slot->CountInSlot});
        inventory->Model->RemovePMI(consumable, slot->CountInSlot);
        slot->ClearSlot();
        outerSlot->ClearSlot();
        SaveData::RemoveKey(consumable->Name + SaveKeys::EQUIPED_ITEM);
    }
    SpawnDrops(inventory, std::move(drops)).Forget();
}

void PlayerModel::SpawnLootableItem(const Object& lootTemplate, InventoryPresenter& inventory, int count) {
    // Read anew for each pickup, so the drops land around where he stands in that frame, even if
    // he has walked on since the armor broke.
    const Vec2 feet = inventory.View->PlayerTransform->Position();
    auto& pickup = *Instantiate(lootTemplate, {.position = feet}).Get<LootableItemCollisionZone>();
    pickup.LootableItem->DropNear(feet, SCATTER);
    pickup.Initialize(nullptr, count);
}

} // namespace game
