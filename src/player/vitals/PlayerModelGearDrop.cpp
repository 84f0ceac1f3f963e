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

Task<Ref<LootableItemCollisionZone>> LoadPickup(const char* folder, const std::string& name) {
    return Resources::LoadAsync<LootableItemCollisionZone>(folder + name);
}

} // namespace

Task<> PlayerModel::DropEquipedWeapons(Ref<PlayerPresenter> player) {
    const auto inventory = player->Inventory;
    std::vector<Ref<WeaponItem>> weapons;
    for (const auto& slot : inventory->GetSlotsInactiveBySelf<WeaponSlot>())
        if (const auto weapon = slot->Item.As<WeaponItem>(); weapon && slot->Id != KEPT_WEAPON_SLOT)
            weapons.push_back(weapon);

    for (const auto& weapon : weapons) {
        const auto pickup = co_await LoadPickup("LootableItems/Weapons/", weapon->Name);
        if (!pickup) {
            Log::Info("Объект {} не найден в ресурсах и не был создан", weapon->Name);
            continue;
        }
        SpawnLootableItem(pickup->GetObject(), *inventory, 1);
        inventory->UnequipItemInSlot(weapon, true);
        SaveData::RemoveKey(weapon->Name + SaveKeys::EQUIPED_ITEM);
        SaveData::RemoveKey(weapon->Name + SaveKeys::BUYED_ITEM);
    }
}

Task<> PlayerModel::DropEquipedGrenades(Ref<PlayerPresenter> player) {
    const auto inventory = player->Inventory;
    std::vector<Ref<BaseGrenade>> grenades;
    for (const auto& slot : inventory->GetSlotsInactiveBySelf<GrenadeSlot>())
        if (slot->GrenadeItem && slot->Id != KEPT_GRENADE_SLOT) grenades.push_back(slot->GrenadeItem);

    for (const auto& grenade : grenades) {
        const auto pickup = co_await LoadPickup("LootableItems/Grenades/", grenade->Name);
        if (pickup) {
            const auto slot = inventory->GetSlotWithGrenade(grenade);
            const auto outerSlot = inventory->GetOuterGrenadeSlot();
            if (!slot || !outerSlot) co_return;
            SpawnLootableItem(pickup->GetObject(), *inventory, slot->CountInSlot);
            inventory->Model->RemoveGrenade(grenade, slot->CountInSlot);
            slot->ClearSlot();
            // It may hold the grenade of a slot that stays open, which is not dropped.
            if (outerSlot->Holds(*grenade)) outerSlot->ClearSlot();
        } else {
            Log::Info("Объект гранаты {} не найден в ресурсах и не был создан", grenade->Name);
        }
        SaveData::RemoveKey(grenade->Name + SaveKeys::EQUIPED_ITEM);
    }
}

Task<> PlayerModel::DropEquipedPMI(Ref<PlayerPresenter> player) {
    const auto inventory = player->Inventory;
    std::vector<Ref<PMIItem>> consumables;
    for (const auto& slot : inventory->GetAllSlotsWithType<PMISlot>())
        if (slot->PMIItem && slot->Id != KEPT_CONSUMABLE_SLOT) consumables.push_back(slot->PMIItem);

    for (const auto& consumable : consumables) {
        const auto pickup = co_await LoadPickup("LootableItems/PMI/", consumable->Name);
        if (!pickup) {
            Log::Info("Объект pmi {} не найден в ресурсах и не был создан", consumable->Name);
            continue;
        }
        const auto slot = inventory->GetSlotWithPMI(consumable);
        const auto outerSlot = inventory->GetOuterPMISlotWithItem(consumable);
        if (!slot || !outerSlot) co_return;
        SpawnLootableItem(pickup->GetObject(), *inventory, slot->CountInSlot);
        inventory->Model->RemovePMI(consumable, slot->CountInSlot);
        slot->ClearSlot();
        outerSlot->ClearSlot();
        SaveData::RemoveKey(consumable->Name + SaveKeys::EQUIPED_ITEM);
    }
}

void PlayerModel::SpawnLootableItem(const Object& lootTemplate, InventoryPresenter& inventory, int count) {
    const Vec2 feet = inventory.View->PlayerTransform->Position();
    auto& pickup = *Instantiate(lootTemplate, {.position = feet}).Get<LootableItemCollisionZone>();
    pickup.LootableItem->DropNear(feet, SCATTER);
    pickup.Initialize(nullptr, count);
}

} // namespace game
