#pragma once

#include "core/Game.h"
#include "engine/audio/Sound.h"

namespace game {

class InventoryPresenter;

/// A row of the shop that sells goods by the pack, from a saved stock that the restock timer refills.
class VendingItem : public Component {
public:
    Ref<Image> BackgroundImage;
    /// The name under which a restock saves the stock. It has to be the goods' own: the object name of a bullet
    /// template, the `Name` of a grenade or consumable.
    std::string ItemName;
    /// The stock after a restock.
    int ItemCountOnUpdate = 0;
    /// In units, not packs. The scene sets that of a new game.
    int RemainingItemInShop = 0;
    /// Units in a pack.
    int BuyItemCount = 0;
    int Price = 0;
    /// Red when sold out, and grey after a restock.
    Ref<Text> RemainingItemInShopText;
    /// What the player has in reserve.
    Ref<Text> ItemInInventoryText;
    Ref<Text> PriceText;
    Ref<Text> BuyItemCountText;
    Ref<Button> BuyButton;
    Sound buySound, buyReject;

    bool IsOutOfStock() const { return RemainingItemInShop <= 0; }
    void ShowOutOfStock();
    /// When it says yes, it has also taken the pack from the stock.
    bool CanBuyItem();
    virtual void BuyItem() = 0;
    /// Restocks.
    virtual void UpdateItemCount();
    virtual void UpdateUI();

protected:
    /// The name under which purchases save the stock.
    virtual const std::string& GoodsName() const = 0;
    /// Takes the coins and the stock for one pack, if there is enough of both.
    bool PayForPack();
    void Refill(const std::string& savedAs);
    void ShowReserve(int count);

    Ref<InventoryPresenter> _inventory;

private:
    void Inject(Container& container) override;
    void OnEnable() override;
    void OnDisable() override;
    /// The figure is red when nothing is left. A flash that is going on ends first, or it would put back the old one.
    void SetStockColor(Color color);
};

} // namespace game
