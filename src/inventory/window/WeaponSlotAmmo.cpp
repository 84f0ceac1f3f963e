/*
 * Moves rounds between a weapon's clip and the ammunition the player carries when an ammunition
 * button is tapped. HandleAmmoAction picks one of three paths: switch, load or unload, and a
 * switch is an unload of the old type followed by a load of the new one. Loading goes through the
 * WeaponController for the weapon in hand and fills the clip directly for any other. Loading spans
 * at least one frame, so it checks the slot and the weapon again after the wait.
 */
#include "inventory/InventoryPresenter.h"
#include "inventory/Labels.h"
#include "inventory/window/WeaponSlot.h"
#include "player/items/WeaponItem.h"
#include "player/weapons/BulletModel.h"
#include "player/weapons/WeaponController.h"

namespace game {
namespace {

// Types are compared by name, and a clip with no type counts as having no other type, so it can be
// loaded straight away.
bool HasOtherType(const WeaponItem& weapon, const BulletModel& bullet) {
    return weapon.EquipedBullet && weapon.EquipedBullet->Stats->Name != bullet.Stats->Name;
}

} // namespace

Task<> WeaponSlot::HandleAmmoAction(Ref<WeaponItem> weapon, Ref<InventoryPresenter> inventory, Ref<BulletModel> bullet,
                                    int slotIndex) {
    // For a clip of 30 with the tapped type in it, 12 rounds leave room and lead to loading, while
    // 30 leave none and lead to unloading.
    if (HasOtherType(*weapon, *bullet))
        co_await HandleAmmoSwitch(weapon, inventory, bullet, slotIndex);
    else if (weapon->RoomInClip() > 0)
        co_await HandleAmmoLoading(weapon, inventory, bullet, slotIndex);
    else
        HandleAmmoUnloading(weapon, inventory, bullet, slotIndex);
}

Task<> WeaponSlot::HandleAmmoSwitch(Ref<WeaponItem> weapon, Ref<InventoryPresenter> inventory, Ref<BulletModel> bullet,
                                    int slotIndex) {
    if (IsAnyWeaponReloading(*inventory)) co_return;
    const auto loaded = weapon->EquipedBullet;
    // Whether the rounds now in the clip could go back to the carried ammunition; with no type
    // loaded there is nothing to return.
    const bool fits = !loaded || inventory->CanEquipBullets(loaded, weapon->EquipedBulletCount);
    const bool hasRounds = inventory->GetEquipedBulletCount(bullet) > 0;

    if (hasRounds && fits) {
        // The old type goes out under its own button's index, found while the clip still names it;
        // `slotIndex` belongs to the new type.
        if (loaded) HandleAmmoUnloading(weapon, inventory, loaded, LoadedTypeIndex(*weapon));
        co_await HandleAmmoLoading(weapon, inventory, bullet, slotIndex);
    } else if (const auto button = FindAmmoSlot(*bullet); button && !hasRounds) {
        // Having no rounds of the new type is reported before lack of room, so if both hold, the
        // button's figure flashes and not the weight.
        FlashAmmoFigure(*button->AmmoCountText);
    } else if (!fits) {
        inventory->View->FlashOccupiedAmmo();
    }
}

Task<> WeaponSlot::HandleAmmoLoading(Ref<WeaponItem> weapon, Ref<InventoryPresenter> inventory, Ref<BulletModel> bullet,
                                     int slotIndex) {
    if (IsAnyWeaponReloading(*inventory)) co_return;
    if (inventory->GetEquipedBulletCount(bullet) <= 0) {
        if (const auto button = FindAmmoSlot(*bullet)) FlashAmmoFigure(*button->AmmoCountText);
        co_return;
    }
    // Marked before the wait, so that the tap shows at once.
    ShowLoaded(weapon, *inventory, bullet, slotIndex);
    co_await NextFrame();
    // Another finger may have moved the weapon or loaded it in that frame.
    const bool clipIsTaken = HasOtherType(*weapon, *bullet) && weapon->EquipedBulletCount > 0;
    // A clip that names another type but holds 0 rounds is not taken, so the load that follows an
    // unload can go on.
    if (Gun() != weapon || weapon->IsReloading || clipIsTaken) co_return;

    if (_controller->Weapon == weapon) {
        co_await ReloadInHand(weapon, bullet);
        // The reload takes time, and by its end the slot may hold another weapon, whose buttons
        // must not be marked for this one.
        if (Gun() == weapon) ShowLoaded(weapon, *inventory, bullet, slotIndex);
    } else {
        // The room is measured before the clip changes, and the clip gets what the carried stock
        // yields for it.
        weapon->EquipAmmoInClip(bullet, inventory->TakeEquipedBullets(bullet, weapon->RoomInClip()));
        ShowLoaded(weapon, *inventory, bullet, slotIndex);
        if (weapon->UseFullClipReload && GetObject().ActiveSelf()) inventory->SwapSlots(Id, false).Forget();
    }
    inventory->UpdateAmmoUIInSlots();
}

// The reload alone moves the rounds, so that one which is cut short gains nothing.
Task<> WeaponSlot::ReloadInHand(Ref<WeaponItem> weapon, Ref<BulletModel> bullet) {
    if (weapon->EquipedBullet != bullet) {
        // Sets the new type with 0 rounds, leaving the filling to the reload.
        weapon->EquipAmmoInClip(bullet, 0);
        // Its pool still holds bullets of the old type.
        _controller->InitializeWeapon(weapon).Forget();
    }
    _controller->ReloadByButton = false;
    co_await _controller->StartReload(0, 0);
}

void WeaponSlot::HandleAmmoUnloading(Ref<WeaponItem> weapon, Ref<InventoryPresenter> inventory, Ref<BulletModel> bullet,
                                     int slotIndex) {
    if (weapon->IsReloading) return;
    const int rounds = weapon->EquipedBulletCount;
    // Tested before the clip is touched, so a refusal leaves every round where it was.
    if (!inventory->CanEquipBullets(bullet, rounds)) {
        inventory->View->FlashOccupiedAmmo();
        return;
    }
    weapon->UnequipAmmoInClip(bullet, rounds);
    weapon->SaveClipCount(true);
    // Only what left the clip is credited: 12 rounds before and 0 after return 12, but if 2 stayed
    // in, 10.
    inventory->EquipBullets(bullet, float(rounds - weapon->EquipedBulletCount), false);
    ShowLoaded(weapon, *inventory, bullet, slotIndex);
}

// Also runs after an unload, so the button of the emptied type stays marked.
void WeaponSlot::ShowLoaded(Ref<WeaponItem> weapon, InventoryPresenter& inventory, Ref<BulletModel> bullet,
                            int slotIndex) {
    UpdateAmmoUI(weapon, inventory, bullet, slotIndex);
    HighlightSelectedSlot(slotIndex);
}

void WeaponSlot::UpdateAmmoUI(Ref<WeaponItem> weapon, InventoryPresenter& inventory, Ref<BulletModel> bullet,
                              int slotIndex) {
    inventory.OuterInventory->UpdateAmmoCount(inventory);
    inventory.View->UpdateAmmoCountInSlot(AmmoInvSlots.at(slotIndex), inventory.GetEquipedBulletCount(bullet));
    inventory.View->UpdateOccupiedAmmo(inventory.GetEquippedWeight(), inventory.GetMaxWeight());
}

// Covers the weapon slots of the whole inventory, so a reload in one holds up loading and
// switching in the others. Slots without a ranged weapon are passed over.
bool WeaponSlot::IsAnyWeaponReloading(const InventoryPresenter& inventory) {
    const auto slots = inventory.GetAllSlotsWithType<WeaponSlot>();
    return std::any_of(slots.begin(), slots.end(),
                       [](const Ref<WeaponSlot>& slot) { return slot->Gun() && slot->Gun()->IsReloading; });
}

} // namespace game
