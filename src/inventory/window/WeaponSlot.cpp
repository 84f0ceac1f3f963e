/*
 * Fills a weapon slot of the inventory window and, in a swap, puts the weapon it held back into
 * the world as a pickup. Initialize hands a real item to the Receive coroutine, which sets the
 * level text, the item and the row of ammunition buttons, then runs HandleItemSwitch if the
 * inventory has an item to switch. A tap on a button leads to HandleAmmoAction with that button's
 * index. The row and the weapon's BulletTypes are read by the same index, so their orders have to
 * agree.
 */
#include "inventory/window/WeaponSlot.h"

#include "core/SaveData.h"
#include "core/SaveKeys.h"
#include "engine/scene/Resources.h"
#include "engine/ui/Controls.h"
#include "engine/ui/Text.h"
#include "inventory/InventoryPresenter.h"
#include "inventory/Labels.h"
#include "inventory/shop/ShopPresenter.h"
#include "player/items/WeaponItem.h"
#include "player/weapons/BulletModel.h"
#include "player/weapons/WeaponController.h"
#include "world/loot/LootableItem.h"
#include "world/loot/LootableItemCollisionZone.h"

namespace game {

void WeaponSlot::Inject(Container& container) {
    InventorySlot::Inject(container);
    _controller = container.Resolve<WeaponController>();
}

Ref<WeaponItem> WeaponSlot::Gun() const {
    const auto weapon = Item.As<WeaponItem>();
    return weapon && weapon->IsRanged() ? weapon : nullptr;
}

void WeaponSlot::Initialize(Ref<BaseItem> item, InventoryPresenter& inventory) {
    // DefaultItem stands for an empty slot, so it goes to ClearSlot; a null item that differs from
    // it leaves the slot as it was.
    if (item == DefaultItem)
        ClearSlot();
    else if (item)
        Receive(item, inventory).Forget();
}

Task<> WeaponSlot::Receive(Ref<BaseItem> item, Ref<InventoryPresenter> inventory) {
    // Read before the new item is set below, because HandleItemSwitch needs the weapon that
    // leaves, not the one that arrives.
    const auto replaced = Item;
    InitializeWeaponUI(item);
    ShowStatsOnTap();
    Initialize(item);
    EnableAmmoSlots(CalculateAmmoTypesCount(item));
    if (Gun()) ChangeAmmoSlots(Gun(), *inventory);
    if (inventory->GetItemToSwitch()) co_await HandleItemSwitch(replaced, inventory);
}

Task<> WeaponSlot::HandleItemSwitch(Ref<BaseItem> replaced, Ref<InventoryPresenter> inventory) {
    if (!replaced) {
        Log::Error("Текущее оружие (Item) не задано!");
        co_return;
    }
    const auto pickUp =
        co_await Resources::LoadAsync<LootableItemCollisionZone>("LootableItems/Weapons/" + replaced->Name);
    // Leaving here keeps the old weapon in the inventory and in the save, as both give it up only
    // after its pickup has been dropped.
    if (!pickUp) {
        Log::Info("<color=red>Не удалось загрузить оружие</color>: LootableItems/Weapons/{}", replaced->Name);
        co_return;
    }
    const Vec2 feet = inventory->View->PlayerTransform->Position();
    auto& dropped = Instantiate(*pickUp, {.position = feet});
    dropped.LootableItem->DropNear(feet, 0);
    dropped.Initialize(ShopPresenter, 1);
    inventory->RemoveItem(replaced);
    SaveData::RemoveKey(replaced->Name + SaveKeys::EQUIPED_ITEM);
    SaveData::RemoveKey(replaced->Name + SaveKeys::BUYED_ITEM);
}

void WeaponSlot::ClearSlot() {
    InventorySlot::ClearSlot();
    EnableAmmoSlots(0);
    WeaponLevelText->SetText(LevelText(0));
}

void WeaponSlot::InitializeWeaponUI(Ref<BaseItem> item) {
    if (item.As<WeaponItem>()) WeaponLevelText->SetText(LevelText(item->ItemLevel()));
}

int WeaponSlot::CalculateAmmoTypesCount(Ref<BaseItem> item) const {
    return CountPurchased(AmmoInvSlots, item->Name);
}

void WeaponSlot::ChangeAmmoSlots(Ref<WeaponItem> weapon, InventoryPresenter& inventory) {
    for (int i = 0; i < int(weapon->BulletTypes.size()); ++i) {
        const auto button = AmmoInvSlots.at(i);
        const auto bullet = weapon->BulletTypes[i];
        // A type not bought for this weapon gets no figure and no handler here, and the types
        // after it still keep their own index.
        if (!button->Purchased(weapon->Name)) continue;
        button->Show(*bullet);
        inventory.View->UpdateAmmoCountInSlot(button, inventory.GetEquipedBulletCount(bullet));
        button->ActionButton->OnClick.Rebind(*this, [this, weapon, inventory = Ref(inventory), bullet, i] {
            HandleAmmoAction(weapon, inventory, bullet, i).Forget();
        });
    }
    // Nothing is marked while the clip has no type.
    HighlightSelectedSlot(weapon->EquipedBullet ? LoadedTypeIndex(*weapon) : -1);
}

// The result can be null, so callers test it before they touch the button.
Ref<AmmoTypeSlot> WeaponSlot::FindAmmoSlot(const BulletModel& bullet) const {
    for (const auto& button : AmmoInvSlots)
        if (button->Name == bullet.Stats->Name) return button;
    return nullptr;
}

// Gives 0 both for the first type and when none matches, so ChangeAmmoSlots tests EquipedBullet
// first and passes -1 itself. With three types and the last one loaded, the result is 2.
int WeaponSlot::LoadedTypeIndex(const WeaponItem& weapon) {
    const auto& types = weapon.BulletTypes;
    const auto loaded = std::find(types.begin(), types.end(), weapon.EquipedBullet);
    return loaded == types.end() ? 0 : int(loaded - types.begin());
}

} // namespace game
