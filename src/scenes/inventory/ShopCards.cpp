/*
 * Builds the cards of the weapon, armor and crafting pages, and one hidden placeholder item. A
 * weapon or armor card starts as a titled picture, gets its item component from the templates, and
 * then has labels and buttons added whose references are stored in that component. Texts left
 * empty here are for the code that holds those references to fill. The crafting page is driven by
 * data instead: each recipe entry is matched to a catalogue listing and becomes a CraftItem in the
 * CraftPanel that sits on the column around the page.
 */
#include "engine/scene/Container.h"
#include "inventory/crafting/CraftPanel.h"
#include "inventory/model/InventoryModel.h"
#include "player/items/ArmorItem.h"
#include "player/items/DefaultItem.h"
#include "player/items/WeaponItem.h"
#include "scenes/inventory/Builders.h"
#include "scenes/templates/Items.h"

namespace game::screens {

using namespace ui;

namespace {

/// What is crafted is not for sale, so its card is on the page only while the player has the item.
class CraftedCards final : public Component {
    void Inject(Container& container) override { _inventory = container.Resolve<InventoryModel>(); }
    // Gathered once, so a card added beneath the page after Awake has run is not tracked.
    void Awake() override { _items = GetObject().GetAllInChildren<BaseItem>(true); }
    // Looks in the inventory again each time, so a card comes and goes without anyone notifying
    // the page. Items that are not crafted keep whatever active state they have.
    void LateUpdate() override {
        for (const auto& item : _items)
            if (item->IsCraftedItem) item->GetObject().SetActive(_inventory->ContainsItem(item));
    }

    Ref<InventoryModel> _inventory;
    std::vector<Ref<BaseItem>> _items;
};

/// The light behind an item grows warmer with its price.
Color GlowOf(const ItemListing& listing) {
    // A crafted item gets its colour before its price is looked at. For the rest each limit
    // belongs to the warmer side: 999 is STEEL, 1000 is ARMOR, 8000 is TIREDNESS and 25000 is
    // AMBER.
    if (listing.Crafted) return palette::HEAL;
    if (listing.Price < 1000) return palette::STEEL;
    if (listing.Price < 8000) return palette::ARMOR;
    return listing.Price < 25000 ? palette::TIREDNESS : palette::AMBER;
}

// Sorts its own copy, so the catalogue keeps its order. The sort is stable: listings of equal
// price stay in catalogue order.
std::vector<ItemListing> CheapestFirst(std::vector<ItemListing> listings) {
    std::stable_sort(listings.begin(), listings.end(), [](const auto& a, const auto& b) { return a.Price < b.Price; });
    return listings;
}

/// A card's title and picture.
Image& CardFace(Object& card, const ItemListing& listing) {
    Label(card, "Title", listing.Title, fonts::NAME, {.size = {FILL, 30}, .margin = {6, 0}});
    return LitPicture(card, listing.Picture, GlowOf(listing));
}

Object& Card(Object& page, const ItemListing& listing) {
    auto& card = Column(page, listing.Name, {.padding = {9, 7, 9, 10}, .gap = 3, .skin = skins::CARD});
    CardFace(card, listing);
    return card;
}

Object& Figures(Object& card) {
    return Row(card, "Figures", {.size = {FILL, 26}, .padding = {6, 0}});
}

// ActionButtonText is the caption inside ActionButton, so the button has to be stored first.
void Actions(BaseItem& item) {
    auto& actions = Row(item.GetObject(), "Actions", {.size = {FILL, FIT}, .gap = 8});
    item.StatsButton = IconButton(actions, "Info", icons::STATS, {.size = {CARD_STATS_WIDTH, CARD_BUTTON_HEIGHT}});
    item.ActionButton = PriceButton(actions, "Action", "", {.size = {FILL, CARD_BUTTON_HEIGHT}});
    item.ActionButtonText = CaptionOf(*item.ActionButton);
}

// Returns a copy, because the families searched here live only as long as the loop. A listing with
// the right name that is not crafted does not count as a match.
ItemListing CraftedListing(const Data& name) {
    for (const auto& family : {items::Weapons(), items::Armors()})
        for (const auto& listing : family)
            if (listing.Crafted && listing.Name == name.String()) return listing;
    // Fail must not return, since the function has no value to give after it.
    name.Fail("is no crafted weapon or armor");
}

CraftItem Recipe(Object& page, const Data& data) {
    // These are the keys read below; a new recipe key has to be added here too.
    data.AllowOnly({"item", "parts", "level"});
    const ItemListing listing = CraftedListing(data["item"]);
    // The whole card is the button, and it becomes the recipe's ActionButton.
    auto& button = BoxButton(page, listing.Name + "Recipe", {.padding = {9, 7, 9, 10}, .gap = 4, .skin = skins::CARD},
                             Flow::Column);
    auto& card = button.GetObject();

    CraftItem recipe{
        .Name = listing.Name, .ActionButton = button, .PriceCount = data["parts"].Int(), .Level = data["level"].Int()};
    recipe.Icon = CardFace(card, listing);
    Label(card, "Description", listing.Description, fonts::DESCRIPTION, {.size = {FILL, 50}, .margin = {6, 0}});
    auto& cost = Row(card, "Cost",
                     {.anchor = anchors::TOP_RIGHT, .offset = {-15, 7}, .size = {FIT, 32}, .floating = true, .gap = 6});
    Picture(cost, "Piece", icons::PIECE, {.size = {28, 28}});
    recipe.PriceText = Label(cost, "Price", "", fonts::Sized(fonts::NUMBER, 26));
    recipe.Outline = Selection(card);
    return recipe;
}

} // namespace

void AddWeaponCards(Object& page) {
    page.Add<CraftedCards>();
    for (const auto& listing : CheapestFirst(items::Weapons())) {
        auto& weapon = items::AddWeapon(Card(page, listing), listing.Name);
        auto& figures = Figures(weapon.GetObject());
        weapon.ItemLevelText = Label(figures, "Level", "", fonts::CAPTION);
        weapon.TotalDPSText = Label(figures, "DPS", "", fonts::Sized(fonts::VALUE, 22), {.size = {FILL, FILL}});
        Actions(weapon);
    }
}

BaseItem& AddArmorCards(Object& page) {
    page.Add<CraftedCards>();
    for (const auto& listing : items::Armors()) {
        auto& armor = items::AddArmor(Card(page, listing), listing.Name);
        armor.ItemLevelText = Label(Figures(armor.GetObject()), "Level", "", fonts::CAPTION);
        Actions(armor);
    }
    // Needs at least one item beneath the page, as the result is dereferenced.
    return *page.GetInChildren<BaseItem>(true);
}

DefaultItem& AddPlaceholderItem(Object& parent) {
    // The placeholder gets the same buttons as a real item, so code working through BaseItem finds
    // those fields filled.
    auto& item = items::AddPlaceholder(Box(parent, DefaultItem::NAME));
    Actions(item);
    item.GetObject().SetActive(false);
    return item;
}

ScrollView& BuildCraftPage(Object& parent, const Data& recipes) {
    auto& workshop = Column(parent, "Workshop", {.gap = 10});
    auto& page = ScrollPage(workshop, "CraftPage", Flow::Grid,
                            {.padding = 10, .gap = 10, .cell = {340, 232}, .skin = skins::WELL});
    // The panel sits on the workshop, which holds both the recipes and the foot with the Craft
    // button, while the caller gets only the scroll page.
    auto& panel = workshop.Add<CraftPanel>();
    for (const Data& recipe : recipes.Items()) panel.items.push_back(Recipe(ContentOf(page), recipe));

    auto& foot = Row(workshop, "Foot", {.size = {FILL, FIT}, .padding = {12, 0, 0, 0}, .gap = 12});
    Label(foot, "Hint", "Choose what to make from your spare parts.", fonts::CAPTION, {.size = {FILL, FILL}});
    panel.CraftButton = TextButton(foot, "OpenRecipe", "Craft", {.size = {220, 68}}, icons::HAMMER);
    return page;
}

} // namespace game::screens
