/*
 * Swaps the worn armor for the one lying here, carrying the durability of both across. The old
 * armor's template is loaded first, then the old one is taken off, the new one bought and
 * equipped, and the old one laid at the player's feet.
 */
#include "world/loot/LootableArmor.h"

#include "core/SaveData.h"
#include "core/SaveKeys.h"
#include "engine/scene/Resources.h"
#include "inventory/InventoryPresenter.h"
#include "inventory/shop/ShopPresenter.h"
#include "player/hud/PlayerStatsView.h"
#include "player/items/ArmorItem.h"
#include "player/vitals/PlayerPresenter.h"
#include "world/loot/LootableItemCollisionZone.h"

namespace game {

// If the shop does not know the name, the durability stays as it was.
void LootableArmor::MakeNew(const ShopPresenter& shop) {
    if (const auto armor = shop.FindItem(GetName(true))) CurrentDurability = float(armor->ItemStats->defense);
}

Task<> LootableArmor::CollectAsync(Ref<ShopPresenter> presenter, int, CancelSource) {
    if (_isSwapping) co_return;
    _isSwapping = true;
    const Finally swapped([this] { _isSwapping = false; });
    const Ref<InventoryPresenter> inventory = presenter->Inventory();
    const auto newArmor = presenter->FindItem(GetName(true)).As<ArmorItem>();
    if (!newArmor) co_return;
    const auto worn = inventory->GetEquipedArmor();
    const auto oldArmor = worn ? worn : inventory->GetDefaultArmor();

    Ref<LootableItemCollisionZone> toDrop;
    if (oldArmor) {
        // An old armor that the shop does not list leaves `toDrop` null: it is taken off, but
        // nothing is dropped for it.
        if (presenter->FindItem(oldArmor->Name).As<ArmorItem>())
            toDrop = co_await Resources::LoadAsync<LootableItemCollisionZone>("LootableItems/Armors/" + oldArmor->Name);
        // The pick-up may be gone after the load. Nothing has changed yet, so the player keeps
        // what he wears.
        if (IsDestroyed()) co_return;
        // Read before the new durability is written, since both may be the same shop item. With 30
        // worn and 80 lying here, the player ends with 80 and the dropped one has 30.
        savedDurability = oldArmor->CurrentDurability;
        presenter->UnequipItem(oldArmor, bool(worn));
        // Before the new one is taken, which may be of the same name.
        if (toDrop) SaveData::RemoveKey(oldArmor->Name + SaveKeys::BUYED_ITEM);
    }

    presenter->BuyItem(newArmor, true);
    presenter->EquipItem(newArmor, false);
    newArmor->CurrentDurability = CurrentDurability;
    SaveData::SaveInt(newArmor->Name + SaveKeys::ITEM_DURABILITY, BaseItem::WholeDurability(CurrentDurability), true);
    presenter->Player->View->UpdateArmorBar(CurrentDurability, static_cast<float>(newArmor->ItemStats->defense));

    if (toDrop) {
        const Vec2 feet = inventory->View->PlayerTransform->Position();
        auto& dropped = Instantiate(*toDrop, {.position = feet});
        dropped.LootableItem->DropNear(feet, 0);
        dropped.Initialize(presenter, 1);
        dropped.LootableItem.As<LootableArmor>()->CurrentDurability = savedDurability;
    }
    WithdrawAndDestroy();
}

} // namespace game
