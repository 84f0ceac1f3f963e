#include "inventory/vending/AmmoVendingItem.h"
#include "inventory/vending/GrenadeVendingItem.h"
#include "inventory/vending/PMIVendingItem.h"
#include "player/buffs/PMIItem.h"
#include "player/weapons/BaseGrenade.h"
#include "player/weapons/BulletModel.h"
#include "scenes/inventory/Builders.h"
#include "scenes/templates/Items.h"

namespace game::screens {

using namespace ui;

namespace {

/// The colour in which a restock leaves the stock.
constexpr Color STOCK_GREY{0.44f, 0.44f, 0.44f, 1};
constexpr Skin STOCK_PLATE{"ui/tag"};
constexpr Vec2 BUTTON_SIZE{132, 72};

void Goods(Object& row, VendingItem& vending, const ItemListing& listing) {
    auto& slot = Box(row, "Goods", {.size = {92, 92}, .skin = skins::SLOT});
    Picture(slot, "Picture", listing.Picture, {.size = {FILL, FILL}, .margin = 9});
    vending.BuyItemCountText = CornerCount(slot, "Pack", "");

    auto& words = Column(row, "Words", {.size = {FILL, FIT}});
    Label(words, "Title", listing.Title, fonts::Sized(fonts::NAME, 26), {.anchor = anchors::LEFT});
    Label(words, "Description", listing.Description, fonts::DESCRIPTION);
}

Text& Count(Object& column, std::string name, std::string caption, const Skin& plate, const TextStyle& font) {
    auto& line = Row(column, name + "Line", {.size = {FILL, 34}, .gap = 6});
    Label(line, "Caption", std::move(caption), fonts::Aligned(fonts::NOTE, anchors::RIGHT), {.size = {FILL, FILL}});
    return Label(Box(line, "Plate", {.size = {62, FILL}, .skin = plate}), std::move(name), "0", font,
                 {.size = {FILL, FILL}});
}

void Counts(Object& row, VendingItem& vending) {
    auto& counts = Column(row, "Counts", {.size = {118, FIT}, .gap = 6});
    vending.RemainingItemInShopText =
        Count(counts, "Stock", "Stock", STOCK_PLATE, fonts::Tinted(fonts::Sized(fonts::INKED, 22), STOCK_GREY));
    vending.ItemInInventoryText = Count(counts, "Owned", "Yours", skins::WELL, fonts::Sized(fonts::BODY, 22));
}

template <class Kind>
Kind& VendingRow(Object& page, const ItemListing& listing) {
    auto& row = Row(page, listing.Name, {.size = {FILL, FIT}, .padding = 12, .gap = 10, .skin = skins::CARD});
    auto& vending = row.Add<Kind>();
    vending.ItemName = listing.Name;
    vending.Price = listing.Price;
    vending.BuyItemCount = listing.PackSize;
    vending.ItemCountOnUpdate = vending.RemainingItemInShop = listing.Stock;
    vending.buySound = Sound::Load("ui/vend");
    vending.buyReject = Sound::Load("ui/refuse");

    // Unseen until the stats panel tints it to point the row out.
    Object& highlight = Box(row, "Highlight", {.floating = true, .skin = skins::GLOW.Tinted(colors::CLEAR)});
    vending.BackgroundImage = highlight.Get<Image>();
    Goods(row, vending, listing);
    Counts(row, vending);
    vending.BuyButton = TextButton(row, "Buy", "", {.size = BUTTON_SIZE}, icons::COIN);
    vending.PriceText = CaptionOf(*vending.BuyButton);
    return vending;
}

Button& EquipButton(const VendingItem& vending) {
    return TextButton(vending.GetObject(), "Equip", "Equip", {.size = BUTTON_SIZE, .skin = skins::BUTTON_GREEN});
}

} // namespace

void AddAmmunitionRows(Object& page) {
    for (const auto& listing : items::Ammunition())
        VendingRow<AmmoVendingItem>(page, listing).BulletModel = items::Bullet(listing.Name);
}

void AddGrenadeRows(Object& page) {
    for (const auto& listing : items::Grenades()) {
        auto& row = VendingRow<GrenadeVendingItem>(page, listing);
        row.GrenadeModel = items::Grenade(listing.Name);
        row.EquipButton = EquipButton(row);
    }
}

void AddConsumableRows(Object& page) {
    for (const auto& listing : items::Consumables()) {
        if (listing.PackSize == 0) continue;
        auto& row = VendingRow<PMIVendingItem>(page, listing);
        row.PMIItem = items::Consumable(listing.Name);
        row.EquipButton = EquipButton(row);
        row.EquipSound = Sound::Load("ui/equip");
        row.UnequipSound = Sound::Load("ui/unequip");
    }
}

} // namespace game::screens
