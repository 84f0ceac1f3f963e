/*
 * Keeps the inventory window, the quick bar, the model, the weapon controller and the saved keys
 * in step. A selected item is placed in a window slot and copied to the quick bar's slot of the
 * same Id, and both the slot and the item are recorded in the save. Armor decides which slots are
 * active and how much they hold. Grenades and PMI items are stacks shown in both places, so using
 * or unloading them changes the model first, then both slots, then the saved count.
 */
#include "inventory/InventoryPresenter.h"

#include "core/SaveData.h"
#include "core/SaveKeys.h"
#include "engine/storage/Store.h"
#include "engine/ui/Controls.h"
#include "inventory/Labels.h"
#include "inventory/quickbar/PMIOuterSlot.h"
#include "inventory/quickbar/ThrowingOuterSlot.h"
#include "inventory/vending/GrenadeVendingItem.h"
#include "inventory/vending/PMIVendingItem.h"
#include "inventory/window/ArmorSlot.h"
#include "inventory/window/GrenadeSlot.h"
#include "inventory/window/PMISlot.h"
#include "inventory/window/WeaponSlot.h"
#include "player/buffs/PMIItem.h"
#include "player/hud/PlayerStatsView.h"
#include "player/items/ArmorItem.h"
#include "player/items/WeaponItem.h"
#include "player/movement/AnimationOverrideManager.h"
#include "player/movement/PlayerAnimationView.h"
#include "player/weapons/BaseGrenade.h"
#include "player/weapons/BulletModel.h"
#include "player/weapons/WeaponController.h"

namespace game {
namespace {

constexpr float CLOSE_AFTER_PLACING_SECONDS = 0.5f;
// A change of armor passes through the default armor's few slots.
constexpr int ARMOR_SETTLE_FRAMES = 20;

} // namespace

InventoryPresenter::InventoryPresenter(InventoryModel& model, InventoryView& view, game::OuterInventory& outerInventory,
                                       WeaponController& weaponController,
                                       AnimationOverrideManager& animationOverrideManager,
                                       std::vector<Ref<GrenadeVendingItem>> grenadeVendingItems,
                                       std::vector<Ref<PMIVendingItem>> pmiVendingItems)
    : Model(model),
      View(view),
      OuterInventory(outerInventory),
      GrenadeVendingItems(std::move(grenadeVendingItems)),
      PMIVendingItems(std::move(pmiVendingItems)),
      _weaponController(weaponController),
      _animationOverrideManager(animationOverrideManager) {
    // Subscribed before the saved coins are added, so that the view's handler is already in place
    // for that change.
    SubscribeEvents();
    if (Store::HasKey(SaveKeys::COINS)) Model->AddCoins(Store::GetInt(SaveKeys::COINS));
}

void InventoryPresenter::SubscribeEvents() {
    Model->OnCoinsChanged.Subscribe(*View, &InventoryView::UpdateCoinsUI);
    View->OnItemEquiped.Subscribe(*this, &InventoryPresenter::EquipItemInSlot);
    View->OnInventoryOpened.Subscribe(*this, &InventoryPresenter::UpdateAmmoUIInSlots);
    // A choice left over from a closed window must not land in a slot when it is opened again.
    View->OnInventoryClosed.Subscribe(*this, [this] { _selectedItem = _itemToSwitch = nullptr; });
    SubscribeOuterInventoryEvents();
}

void InventoryPresenter::EquipItemInSlot(InventorySlot& slot) {
    if (PlaceSelectedItem(slot)) PlayShopSound(View->EquipSound);
}

bool InventoryPresenter::PlaceSelectedItem(InventorySlot& slot) {
    // Emptied at once, so one selection fills one slot at most and a second call finds nothing.
    const auto item = std::exchange(_selectedItem, nullptr);
    if (!item) {
        Log::Info("<color=yellow>Нет оружия, которое можно положить в слот, купите или перейдите во вкладку "
                  "магазина</color>");
        return false;
    }
    // Must come before Initialize, while the slot still refers to the item being replaced;
    // otherwise that item would stay marked as equipped.
    if (slot.Item) SaveData::RemoveKey(slot.Item->Name + SaveKeys::EQUIPED_ITEM);
    slot.Initialize(item, *this);
    _itemToSwitch = nullptr;
    OuterInventory->InitializeSlot(item, slot.Id, *this);
    SubscribeOuterInventoryEvents();

    // Two records: the slot's key says what it holds, the item's key that it is equipped.
    // UnequipItemInSlot removes the second.
    SaveData::SaveString(slot.SaveKey(), item->Name, true);
    SaveData::SaveString(item->Name + SaveKeys::EQUIPED_ITEM, item->Name, true);
    View->InventorySetActive(false, CLOSE_AFTER_PLACING_SECONDS);
    return true;
}

// The item must not be null, though it need not be in a slot. A weapon leaves its slot and armor
// gives way to the default; then the equipped mark goes. With `uneqipAndRemove` the item leaves
// the model too, except for the default armor, which is kept.
void InventoryPresenter::UnequipItemInSlot(Ref<BaseItem> item, bool uneqipAndRemove) {
    const auto slot = GetSlotWithItem(item);
    if (slot && item.As<WeaponItem>()) TakeWeaponOutOf(*slot);
    if (item.As<ArmorItem>()) {
        if (slot) {
            Model->UnequipArmor();
            slot->ClearSlot();
        }
        const auto armorSlot = GetFirstSlotWithType<ArmorSlot>();
        if (!armorSlot) return;
        // Armor still set in the model stays on, so unequipping a piece that was not worn changes
        // nothing here.
        if (!Model->EquipedArmor) WearDefaultArmor(*armorSlot);
    }
    SaveData::RemoveKey(item->Name + SaveKeys::EQUIPED_ITEM);
    if (uneqipAndRemove && item->Name != ArmorItem::DEFAULT_ARMOR_NAME) Model->RemoveItem(item);
}

void InventoryPresenter::TakeWeaponOutOf(InventorySlot& slot) {
    // The slot must still have an Item after this, since its name is what gets saved next.
    slot.ClearSlot();
    // Or the slot would claim the weapon again in the next scene, wherever it has gone since.
    SaveData::SaveString(slot.SaveKey(), slot.Item->Name, true);
    OuterInventory->ClearSlot(slot.Id);
    // Only the main slot touches the animation and the controller's weapon; emptying another slot
    // leaves the weapon in hand alone.
    if (OuterInventory->IsMainSlot(slot.Id)) {
        _weaponController->View->UpdateAnimationState(PlayerAnimationView::NO_WEAPON);
        _weaponController->InitializeWeapon(nullptr).Forget();
    }
    _weaponController->ChangeFireButtonColor();
}

// The armor slot must have a DefaultItem with stats: both are read without a check.
void InventoryPresenter::WearDefaultArmor(const InventorySlot& armorSlot) {
    const auto armor = armorSlot.DefaultItem;
    SetMaxAmmoWeight(armor->ItemStats->MaxWeight);
    _animationOverrideManager->ChangeAnimationSet(armor->Name);
    EnableSlotsWithEquipedArmor(armor.As<ArmorItem>());
    if (armor->Name == ArmorItem::DEFAULT_ARMOR_NAME) RestorePMI();
}

// Shuts the slots first and then opens those that the armor's level grants, in the window and on
// the quick bar alike. Without the first step, a change to armor with fewer slots would leave the
// surplus open. The window's main and armor slots are never shut here, nor is the quick bar's slot
// 0.
void InventoryPresenter::EnableSlotsWithEquipedArmor(Ref<ArmorItem> armor) {
    if (!armor || !armor->ItemStats) {
        Log::Error("Armor or its stats are null!");
        return;
    }
    const BaseItem::Level& level = *armor->ItemStats;

    for (const auto& slot : View->InventorySlots)
        if (!View->IsMainSlot(slot->Id) && !View->IsArmorSlot(slot->Id)) slot->GetObject().SetActive(false);
    EnableSlots(GetAllSlotsWithType<WeaponSlot>(), level.slots_weapons);
    EnableSlots(GetAllSlotsWithType<GrenadeSlot>(), level.throwing_slots);
    EnableSlots(GetAllSlotsWithType<PMISlot>(), level.slots_items);

    for (const auto& slot : OuterInventory->OuterSlots)
        if (slot->Id != 0) slot->GetObject().SetActive(false);
    const auto consumables = OuterSlotsOfType<PMIOuterSlot>();
    auto weapons = GetAllWeaponOuterSlots(true);
    // Slots without a default item are dropped first, so that they do not use up the number of
    // weapon slots that the level grants.
    std::erase_if(weapons, [](const Ref<OuterSlot>& slot) { return !slot->DefaultItem; });
    EnableSlots(weapons, level.slots_weapons);
    EnableSlots(OuterSlotsOfType<ThrowingOuterSlot>(), level.throwing_slots);
    EnableSlots(consumables, level.slots_items);

    GetOuterGrenadeSlot()->UpdateMaxCountInSlot(level.throwing);
    // Has to follow EnableSlots, because only the slots that are active by now get the new limit.
    for (const auto& slot : consumables)
        if (slot->GetObject().ActiveSelf()) slot->UpdateMaxCountInSlot(level.items_amount);
}

void InventoryPresenter::SetMaxAmmoWeight(int maxWeight) {
    Model->SetMaxAmmoWeight(maxWeight);
    UpdateMaxWeightUI(maxWeight);
}

void InventoryPresenter::UpdateMaxWeightUI(int maxWeight) {
    View->UpdateOccupiedAmmo(GetEquippedWeight(), float(maxWeight));
}

// Does nothing while the window is closed; opening it calls this again, so changes made in between
// still show.
void InventoryPresenter::UpdateAmmoUIInSlots() {
    if (!View->IsOpen()) return;
    const auto slots = GetAllSlotsWithType<WeaponSlot>();
    // Bullets are matched by name across all weapon slots, so ammo loaded in one gun is outlined
    // under every gun that lists it.
    const auto isLoaded = [&](const BulletModel& bullet) {
        return std::any_of(slots.begin(), slots.end(), [&](const Ref<WeaponSlot>& slot) {
            const auto gun = slot->Gun();
            return gun && gun->EquipedBullet && gun->EquipedBullet->Stats->Name == bullet.Stats->Name;
        });
    };
    for (const auto& slot : slots) {
        if (!slot->IsRunning() || !slot->Gun()) continue;
        for (const auto& bullet : slot->Gun()->BulletTypes) {
            View->UpdateOccupiedAmmo(GetEquippedWeight(), GetMaxWeight());
            const auto button = slot->FindAmmoSlot(*bullet);
            if (!button) continue;
            View->UpdateAmmoCountInSlot(button, GetEquipedBulletCount(bullet));
            isLoaded(*bullet) ? button->EnableOutline() : button->DisableOutline();
        }
    }
}

void InventoryPresenter::RemoveGrenade(Ref<BaseGrenade> grenade, int count) {
    Model->RemoveGrenade(grenade, count);
    const auto inner = GetSlotWithGrenade(grenade);
    const auto outer = GetOuterGrenadeSlot();
    // The model has already been reduced by now; a grenade missing from either slot leaves the
    // slots and the saved count as they were.
    if (!inner || !outer) return;

    // Another kind may have been loaded into the quick bar as the throw began.
    if (outer->Holds(*grenade)) {
        // With 3 in both places the quick bar falls to 2; then 3 - 2 = 1 is passed as the amount
        // to take from the window's slot, which ends at 2 as well.
        outer->ReduceCountInSlot(1);
        // One stack in two places: the window's slot keeps what the quick bar's limit leaves, so that both show, and
        // a restart brings back, the same.
        inner->UpdateCountInSlot(*this, inner->CountInSlot - outer->CountInSlot);
    } else {
        inner->UpdateCountInSlot(*this, 1);
    }
    if (!GrenadeVendingItems.empty()) GrenadeVendingItems.front()->UpdateAllButtonsState();

    // For a stack this key holds a count, where PlaceSelectedItem stores the item's name. It is
    // removed at zero, so no empty stack stays marked as equipped.
    const std::string key = grenade->Name + SaveKeys::EQUIPED_ITEM;
    if (const int left = inner->CountInSlot; left > 0)
        SaveData::SaveInt(key, left, true);
    else
        SaveData::RemoveKey(key);
}

void InventoryPresenter::RemovePMI(Ref<PMIItem> pmi, int count) {
    Model->RemovePMI(pmi, count);
    const auto inner = GetSlotWithPMI(pmi);
    const auto outer = GetOuterPMISlotWithItem(pmi);
    if (!inner || !outer) return;

    // Both slots give up the same amount. The saved count is read from the window's slot, so the
    // save has to come after this.
    inner->UpdateCountInSlot(*this, count);
    outer->ReduceCountInSlot(count);
    if (!PMIVendingItems.empty()) PMIVendingItems.front()->UpdateAllButtonsState();
    SaveData::SaveInt(pmi->Name + SaveKeys::EQUIPED_ITEM, inner->CountInSlot, true);
}

// Fits the stacks to the armor in two passes, reading the slots only after the wait. Slots that
// are now shut give up their whole stack; open ones give up just the excess, so 5 items under a
// limit of 3 unload 2.
Task<> InventoryPresenter::RestorePMIAsync() {
    co_await DelayFrames(ARMOR_SETTLE_FRAMES);
    for (const auto& slot : GetSlotsInactiveBySelf<PMISlot>())
        if (const auto outer = GetOuterPMISlotWithItem(slot->PMIItem)) UnloadPMI(slot->PMIItem, outer->CountInSlot);
    for (const auto& slot : GetSlotsActiveBySelf<PMISlot>())
        if (const auto outer = GetOuterPMISlotWithItem(slot->PMIItem);
            outer && outer->CountInSlot > outer->MaxCountInSlot)
            UnloadPMI(slot->PMIItem, outer->CountInSlot - outer->MaxCountInSlot);
}

void InventoryPresenter::UnloadPMI(Ref<PMIItem> pmi, int count) {
    // Without a row in the shop there would be no way to load them again.
    const bool isSold = std::any_of(PMIVendingItems.begin(), PMIVendingItems.end(),
                                    [&](const auto& row) { return row->PMIItem && row->PMIItem->Name == pmi->Name; });
    // Even none: a shut slot that shows an empty stack is emptied.
    if (count < 0 || !isSold) return;
    // RemovePMI takes the amount from the model as well as from the slots, so it is added first:
    // with 5 owned and 2 unloaded, the model goes to 7 and back to 5, and only the slots end up
    // with less.
    Model->AddPMI(pmi, count);
    RemovePMI(pmi, count);
}

void InventoryPresenter::AddKey(const LootableItem& item) {
    Model->AddKey(item);
    UpdateKeycardColor();
}

void InventoryPresenter::RemoveKey() {
    Model->RemoveKey();
    UpdateKeycardColor();
}

// Call it after the model has changed, since it asks afresh whether a key is held.
void InventoryPresenter::UpdateKeycardColor() {
    _weaponController->StatsView().UpdateKeyCardColor(ContainsKey());
}

} // namespace game
