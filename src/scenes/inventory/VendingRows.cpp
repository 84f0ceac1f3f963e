/*
 * Builds the shop's entries for ammunition, grenades and consumables. Sell puts the vending
 * component for the kind on a card and copies price, pack size and stock from the listing; Goods,
 * Counts and BuyButton then build the visible parts and store references to them in that
 * component. Ammunition lies in wide rows, while the other two kinds share the upright VendingCard
 * with its Equip button. Each public function finally attaches the model that belongs to its kind,
 * looked up by the listing's name.
 */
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
constexpr float PLATE_HEIGHT = 34;

void Goods(Object& parent, VendingItem& vending, const ItemListing& listing, Color light, Vec2 size) {
    // LitPicture gives the picture itself, and the pack count belongs in the corner of the stage
    // around it, hence the step up to the parent.
    Object& stage = *LitPicture(parent, listing.Picture, light, {.size = size}).GetObject().Parent();
    vending.BuyItemCountText = CornerCount(stage, "Pack", "");
}

Text& Count(Object& parent, std::string name, std::string caption, const Skin& plate, const TextStyle& font) {
    // The name is still needed for the plate's label, so it is copied here and moved only at its
    // last use.
    auto& line = Row(parent, name + "Line", {.size = {FIT, PLATE_HEIGHT}, .gap = 6});
    Label(line, "Caption", std::move(caption), fonts::Aligned(fonts::NOTE, anchors::RIGHT), {.size = {50, FILL}});
    return Label(Box(line, "Plate", {.size = {62, FILL}, .skin = plate}), std::move(name), "0", font,
                 {.size = {FILL, FILL}});
}

void Counts(Object& counts, VendingItem& vending) {
    vending.RemainingItemInShopText =
        Count(counts, "Stock", "Stock", STOCK_PLATE, fonts::Tinted(fonts::Sized(fonts::INKED, 22), STOCK_GREY));
    vending.ItemInInventoryText = Count(counts, "Owned", "Yours", skins::WELL, fonts::Sized(fonts::BODY, 22));
}

void BuyButton(Object& parent, VendingItem& vending, Vec2 size) {
    vending.BuyButton = TextButton(parent, "Buy", "", {.size = size}, icons::COIN);
    vending.PriceText = CaptionOf(*vending.BuyButton);
}

template <class Kind>
Kind& Sell(Object& card, const ItemListing& listing) {
    // Kind has to offer the fields filled below, which the helpers then reach through VendingItem.
    auto& vending = card.Add<Kind>();
    vending.ItemName = listing.Name;
    vending.Price = listing.Price;
    vending.BuyItemCount = listing.PackSize;
    // The shelf starts full: with a Stock of 20, both the remaining count and ItemCountOnUpdate
    // begin at 20.
    vending.ItemCountOnUpdate = vending.RemainingItemInShop = listing.Stock;
    vending.buySound = Sound::Load("ui/vend");
    vending.buyReject = Sound::Load("ui/refuse");

    // Unseen until the stats panel tints it to point the row out.
    Object& highlight = Box(card, "Highlight", {.floating = true, .skin = skins::GLOW.Tinted(colors::CLEAR)});
    // The tint goes to this separate image, so the card's own skin is left as it is.
    vending.BackgroundImage = highlight.Get<Image>();
    return vending;
}

/// An upright card, for what is equipped from the shop.
template <class Kind>
Kind& VendingCard(Object& page, const ItemListing& listing, Color light) {
    auto& card = Column(page, listing.Name, {.padding = {9, 7, 9, 10}, .gap = 4, .skin = skins::CARD});
    // The component comes before the visible parts, since the helpers below store their references
    // in it.
    auto& vending = Sell<Kind>(card, listing);
    Label(card, "Title", listing.Title, fonts::NAME, {.size = {FILL, 30}, .margin = {6, 0}});
    // The picture takes the height that the fixed lines around it leave over.
    Goods(card, vending, listing, light, {FILL, FILL});
    Label(card, "Description", listing.Description, fonts::DESCRIPTION, {.size = {FILL, 74}, .margin = {6, 0}});
    Counts(Row(card, "Counts", {.size = {FILL, PLATE_HEIGHT}, .gap = 14, .justify = 0.5f}), vending);
    auto& actions = Row(card, "Actions", {.size = {FILL, FIT}, .margin = {0, 2, 0, 0}, .gap = 8});
    BuyButton(actions, vending, {FILL, VENDING_BUTTON_HEIGHT});
    // Kind needs an EquipButton as well, beyond what Sell fills. Both buttons ask to fill the row,
    // so they share its width.
    vending.EquipButton =
        TextButton(actions, "Equip", "Equip", {.size = {FILL, VENDING_BUTTON_HEIGHT}, .skin = skins::BUTTON_GREEN});
    return vending;
}

} // namespace

void AddAmmunitionRows(Object& page) {
    for (const auto& listing : items::Ammunition()) {
        auto& row = Row(page, listing.Name, {.padding = 10, .gap = 8, .skin = skins::CARD});
        auto& vending = Sell<AmmoVendingItem>(row, listing);
        vending.BulletModel = items::Bullet(listing.Name);
        // Picture and button have fixed widths of 104 and 122, and the words between them take up
        // what is left.
        Goods(row, vending, listing, palette::AMBER, {104, FILL});
        auto& words = Column(row, "Words", {.size = {FILL, FIT}});
        Label(words, "Title", listing.Title, fonts::NAME, {.anchor = anchors::LEFT});
        Label(words, "Description", listing.Description, fonts::DESCRIPTION);
        // The two counts stand one above the other here, but side by side on an upright card.
        Counts(Column(row, "Counts", {.size = {FIT, FIT}, .gap = 6}), vending);
        BuyButton(row, vending, {122, AMMO_BUTTON_HEIGHT});
    }
}

void AddGrenadeRows(Object& page) {
    for (const auto& listing : items::Grenades())
        VendingCard<GrenadeVendingItem>(page, listing, palette::HEALTH).GrenadeModel = items::Grenade(listing.Name);
}

void AddConsumableRows(Object& page) {
    for (const auto& listing : items::Consumables()) {
        // A pack size of zero keeps a consumable out of the shop, although it stays in the
        // catalogue.
        if (listing.PackSize == 0) continue;
        auto& row = VendingCard<PMIVendingItem>(page, listing, palette::HEAL);
        // VendingCard returns the component on the card by reference, so these assignments reach
        // the live one.
        row.PMIItem = items::Consumable(listing.Name);
        row.EquipSound = Sound::Load("ui/equip");
        row.UnequipSound = Sound::Load("ui/unequip");
    }
}

} // namespace game::screens
