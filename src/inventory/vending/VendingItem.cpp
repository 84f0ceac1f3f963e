/*
 * Holds what the kinds of shop row have in common: the stock count, its saved copy and the labels
 * that show it. Enabling reads the saved stock, a purchase lowers it through `PayForPack`, and a
 * restock sets it through `Refill`; the last two write it back to the save. `UpdateUI` brings the
 * labels and the button in line with the count on enabling and after a restock.
 */
#include "inventory/vending/VendingItem.h"

#include "core/SaveData.h"
#include "core/SaveKeys.h"
#include "core/TweenAnimationManager.h"
#include "engine/scene/Container.h"
#include "engine/storage/Store.h"
#include "engine/ui/Controls.h"
#include "engine/ui/Text.h"
#include "inventory/InventoryPresenter.h"
#include "inventory/Labels.h"

namespace game {
namespace {

constexpr Color STOCK_COLOR{0.44f, 0.44f, 0.44f, 1};

std::string StockKey(const std::string& name) {
    return name + SaveKeys::REMAINING_ITEM_IN_VENDING;
}

} // namespace

void VendingItem::Inject(Container& container) {
    _inventory = container.Resolve<InventoryPresenter>();
}

// A new game has nothing saved, so the count set in the scene is the fallback and stays. -1 stands
// for no saved restock, as a saved stock of 0 is valid and has to show as sold out.
void VendingItem::OnEnable() {
    RemainingItemInShop = Store::GetInt(StockKey(GoodsName()), RemainingItemInShop);
    if (const int restocked = Store::GetInt(StockKey(ItemName), -1); restocked >= 0) RemainingItemInShop = restocked;
    UpdateUI();
}

void VendingItem::OnDisable() {
    if (BuyButton) BuyButton->OnClick.Clear();
}

void VendingItem::ShowOutOfStock() {
    if (RemainingItemInShopText) {
        RemainingItemInShopText->SetText("0");
        SetStockColor(colors::RED);
    }
    if (BuyButton) BuyButton->Interactable = false;
}

// Stock is tested before coins, so a row with 4 units left and packs of 10 refuses without a flash
// or a sound. Coins are only compared here; the caller has to take them.
bool VendingItem::CanBuyItem() {
    if (BuyItemCount <= 0 || RemainingItemInShop < BuyItemCount) return false;
    if (_inventory->Model->Coins() < Price) {
        _inventory->View->FlashCoins();
        PlayShopSound(buyReject);
        return false;
    }
    RemainingItemInShop -= BuyItemCount;
    if (IsOutOfStock()) ShowOutOfStock();
    PlayShopSound(buySound);
    return true;
}

bool VendingItem::PayForPack() {
    if (!CanBuyItem()) return false;
    _inventory->RemoveCoins(Price);
    SaveData::SaveInt(StockKey(GoodsName()), RemainingItemInShop, true);
    return true;
}

void VendingItem::UpdateItemCount() {
    Log::Info("[VendingItem]: Обновляю товар '{}' (Current: {}, Will be: {})", ItemName, RemainingItemInShop,
              ItemCountOnUpdate);
    Refill(ItemName);
    UpdateUI();
    Log::Info("[VendingItem]: Товар '{}' обновлен до {}", ItemName, RemainingItemInShop);
}

void VendingItem::Refill(const std::string& savedAs) {
    RemainingItemInShop = ItemCountOnUpdate;
    SaveData::SaveInt(StockKey(savedAs), RemainingItemInShop, true);
    // The count is saved by now, so a row without this label is restocked all the same.
    if (!RemainingItemInShopText) return;
    SetStockColor(STOCK_COLOR);
    TweenAnimationManager::AnimateTextSuccess(*RemainingItemInShopText);
}

void VendingItem::SetStockColor(Color color) {
    TweenAnimationManager::StopAllAnimations(*RemainingItemInShopText);
    RemainingItemInShopText->Color = color;
}

void VendingItem::UpdateUI() {
    UpdateStatText(RemainingItemInShopText, std::to_string(RemainingItemInShop));
    UpdateStatText(BuyItemCountText, fmt::format("x{}", BuyItemCount));
    UpdateStatText(PriceText, std::to_string(Price));
    if (!BuyButton) return;
    BuyButton->OnClick.Rebind(*this, &VendingItem::BuyItem);
    // Set before the stock test, so that a restocked row can be bought from again and a sold-out
    // one is switched off.
    BuyButton->Interactable = true;
    if (IsOutOfStock()) ShowOutOfStock();
}

void VendingItem::ShowReserve(int count) {
    UpdateStatText(ItemInInventoryText, std::to_string(std::max(count, 0)));
}

} // namespace game
