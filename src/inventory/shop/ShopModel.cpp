/*
 * Prices items and their repairs, and carries out a purchase, in which a paid item must be covered
 * by the player's coins and a free one must not be owned yet before either is added, saved under
 * its name and announced with a sound.
 */
#include "inventory/shop/ShopModel.h"

#include "core/SaveData.h"
#include "core/SaveKeys.h"
#include "inventory/InventoryPresenter.h"
#include "inventory/Labels.h"
#include "player/items/ArmorItem.h"
#include "player/items/WeaponItem.h"

namespace game {

int ShopModel::PriceOf(const BaseItem& item) {
    return item.Price > 0 ? item.Price : int(item.ItemStats->price);
}

float ShopModel::FullDurabilityOf(const BaseItem& item) {
    if (dynamic_cast<const WeaponItem*>(&item)) return item.ItemStats->durability;
    if (dynamic_cast<const ArmorItem*>(&item)) return float(item.ItemStats->defense);
    return 0;
}

// With a full durability of 200, 150 left and a repair price of 30, 50 * 30 / 200 = 7.5 is charged
// as 8. Where the full value is 0 the cost is 0, which also keeps the division from running on
// zero.
int ShopModel::RepairCostOf(const BaseItem& item) {
    const float full = FullDurabilityOf(item);
    // Dividing last keeps a round price round, where the ceiling would charge a coin for the rounding error.
    return full > 0 ? ToInt(std::ceil((full - item.CurrentDurability) * float(item.RepairPrice) / full)) : 0;
}

void ShopModel::BuyItem(Ref<BaseItem> item, InventoryPresenter& inventory, bool isFree,
                        const ShopAudioSettings& audioSettings) {
    if (isFree) {
        if (inventory.ContainsItem(item)) return;
    } else if (inventory.Model->Coins() < PriceOf(*item)) {
        Log::Info("<color=yellow>Недостаточно денег на покупку</color> <color=cyan>{}</color>", item->Name);
        inventory.View->FlashCoins();
        PlayShopSound(audioSettings.BuyReject);
        return;
    } else {
        inventory.RemoveCoins(PriceOf(*item));
        // Paid armor starts out whole; a free one skips this step.
        if (item.As<ArmorItem>()) item->ResetDurability();
    }
    inventory.AddItem(item);
    SaveData::SaveString(item->Name + SaveKeys::BUYED_ITEM, item->Name, true);
    // However it was come by, it is kept as one that was made.
    if (item->IsCraftedItem) SaveData::SaveString(item->Name + SaveKeys::CRAFTED_ITEM, item->Name, true);
    PlayShopSound(isFree ? audioSettings.FreeBuySound : audioSettings.BuySound);
}

} // namespace game
