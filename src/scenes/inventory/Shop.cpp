/*
 * Builds the shop: a hidden panel with one screen for the tabs and pages of cards and another for
 * the dialogs over them. A tap on a tab calls ChangePage on the shared ScrollViewController, and
 * its OnPageChanged then switches the tabs' faces, the pages and the restock strip. BuildShop
 * fills the pages before the dialogs, which look through the cards and take the controller. It
 * stores the panel and the close button in InventoryScreens and returns the placeholder items that
 * the quick bar's slots need.
 */
#include "engine/scene/Scenes.h"
#include "inventory/shop/ScrollViewController.h"
#include "inventory/shop/StatsPanel.h"
#include "inventory/upgrades/AmmoUpgradePanel.h"
#include "inventory/upgrades/UpgradeInfoPanel.h"
#include "inventory/vending/AmmoVendingItem.h"
#include "inventory/vending/ShopUpdateSystem.h"
#include "inventory/window/ExchangeAmmoPanel.h"
#include "inventory/window/InventoryView.h"
#include "player/items/DefaultItem.h"
#include "scenes/Orders.h"
#include "scenes/ads/Rewards.h"
#include "scenes/inventory/Builders.h"

namespace game::screens {

using namespace ui;

namespace {

// The rows stand in the order of Page, because a page's number indexes this table, the list of
// scrolls and, one further on, the shelf's children.
constexpr struct PageKind {
    const char* name;
    const char* icon;
    bool restocks;
} PAGES[] = {{"Weapons", icons::TAB_WEAPONS, false},  {"Ammo", icons::TAB_AMMO, true},
             {"Armor", icons::TAB_ARMOR, false},      {"Grenades", icons::TAB_GRENADES, true},
             {"Medicine", icons::TAB_MEDICINE, true}, {"Craft", icons::TAB_CRAFT, false}};
enum Page { WEAPONS, AMMO, ARMOR, GRENADES, MEDICINE, CRAFT };
static_assert(AMMO == ScrollViewController::AMMO_PAGE && CRAFT + 1 == SHOP_PAGES);

void TabFace(Object& face, const PageKind& page, const TextStyle& font) {
    Picture(face, "Icon", page.icon, {.anchor = anchors::TOP, .offset = {0, 8}, .size = {64, 50}});
    Label(face, "Caption", page.name, font, {.anchor = anchors::BOTTOM, .offset = {0, -8}});
}

void Tab(Object& column, ScrollViewController& pages, int number) {
    const PageKind& page = PAGES[number];
    auto& tab = BoxButton(column, std::string(page.name) + "Tab", {.skin = skins::TAB});
    TabFace(tab.GetObject(), page, fonts::Aligned(fonts::CAPTION, anchors::CENTER));
    // The open face lies over the closed one with the same icon and name, so switching it alone
    // changes the tab's look.
    auto& open = Box(tab.GetObject(), "Open", {.skin = skins::TAB_SELECTED});
    TabFace(open, page, fonts::Sized(fonts::INKED, 22));

    tab.OnClick.Subscribe(pages, [&pages, number] { pages.ChangePage(number); });
    pages.OnPageChanged.Subscribe(open, [&open, number](int shown) { open.SetActive(shown == number); });
}

Object& RestockStrip(Object& parent, ShopUpdateSystem& restock) {
    auto& strip = Row(parent, "Restock", {.margin = {0, 10, 0, 4}, .gap = 10});
    HoldControls(strip, 64);
    auto& clock = Row(strip, "Clock", {.padding = {18, 0}, .gap = 12, .skin = skins::WELL});
    Picture(clock, "Icon", icons::CLOCK, {.size = {34, 34}});
    restock.timerText = Label(clock, "RestockTime", "Shop update time: --:--", fonts::NAME);
    BuildShopRefresh(strip, restock, {.size = {250, FILL}});
    return strip;
}

/// On a screen that looks small, a card is as much higher as its buttons are, and as much wider as a narrow button
/// beside the others is (none when `sideButtonWidth` is 0), so that what the others say still fits.
ScrollView& CardPage(Object& parent, Page page, Vec2 leastCard, float buttonHeight, float sideButtonWidth = 0) {
    auto& scroll = ScrollPage(parent, std::string(PAGES[page].name) + "Page", Flow::Grid,
                              {.padding = 10, .gap = 10, .cell = leastCard, .skin = skins::WELL});
    // Growth is added to leastCard: a card of 228 by 236 whose buttons grow by 16 in height and 4
    // in width is laid out as 232 by 252.
    Follow(ContentOf(scroll), [content = scroll.Content, leastCard, buttonHeight, sideButtonWidth] {
        content->Arrangement.cell.y = leastCard.y + Growth(buttonHeight);
        content->Arrangement.cell.x = leastCard.x + (sideButtonWidth > 0 ? Growth(sideButtonWidth) : 0);
    });
    return scroll;
}

void BringIntoView(ScrollView& page, const Widget& card) {
    const float hidden = page.Content->Size().y - page.GetObject().Get<Widget>()->Size().y;
    // Returning when nothing is hidden also keeps the division below from a zero divisor. A card
    // that shows to within one unit counts as visible.
    if (hidden <= 0 || card.VisibleRect().Size().y >= card.Size().y - 1) return;
    const float above = card.ScreenRect().Min.y - page.Content->ScreenRect().Min.y - page.Content->Arrangement.gap;
    // Position 1 is the top and 0 the foot. With content of 1000 in a page of 400, 600 are hidden;
    // a card 310 down with a gap of 10 gives 1 - 300 / 600 = 0.5, and one 800 down is clamped to
    // 0.
    page.SetScrollPosition({0, 1 - Clamp01(above / hidden)});
}

/// The page's cards move aside for the stats panel. The one that it describes is outlined, and stays in view.
void ShareShelf(ScrollView& page, StatsPanel& stats) {
    const auto moveAside = [frame = FrameOf(page).Get<Widget>(), panel = Ref(stats.GetObject())] {
        // A shelf of 1210 gives up 694 and leaves 516 for the cards. Where the panel is as wide as
        // the shelf, it covers the cards and they keep their width.
        frame->Place.margin.Right = panel->ActiveSelf() && StatsWidth() < ShelfWidth() ? StatsWidth() + 10 : 0;
    };
    Follow(FrameOf(page), moveAside);
    for (const auto& item : ContentOf(page).GetAllInChildren<BaseItem>(true)) {
        Image& outline = Selection(item->GetObject());
        outline.SetEnabled(false);
        Follow(item->GetObject(), [=, page = Ref(page), outline = Ref(outline), stats = Ref(stats)] {
            const bool described = stats->GetObject().ActiveSelf() && stats->ItemName == item->Name;
            // Acts on a change alone, so the player can scroll away from a described card.
            if (described == outline->IsEnabled()) return;
            outline->SetEnabled(described);
            // The margin is set here too, before the card is measured, so this does not depend on
            // the frame's own callback having run. Closing the panel also leads here, so the card
            // stays in view when the page widens.
            moveAside();
            BringIntoView(*page, *item->GetObject().Get<Widget>());
        });
    }
}

/// Gives the jersey.
BaseItem& Counter(Object& body, ShopUpdateSystem& restock, const Data& data) {
    auto& tabs = Grid(body, "Tabs", {.size = {TABS_WIDTH, FILL}});
    Follow(tabs, [widget = tabs.Get<Widget>()] {
        widget->Arrangement.gap = TabGap();
        widget->Arrangement.cell = TabSize();
        // A share of a pixel more, lest the grid count one column less.
        widget->Place.size.x = TabsWidth() + 0.5f;
    });
    auto& shelf = Column(body, "Shelf", {.gap = 6});
    auto& strip = RestockStrip(shelf, restock);
    // The list is evaluated from left to right, so the pages become the shelf's children in the
    // order of Page, after the strip.
    const std::vector<Ref<ScrollView>> scrolls{
        CardPage(shelf, WEAPONS, {228, 236}, CARD_BUTTON_HEIGHT, CARD_STATS_WIDTH),
        // A row is higher than its button already.
        CardPage(shelf, AMMO, {570, 124}, AMMO_BUTTON_HEIGHT + 22),
        CardPage(shelf, ARMOR, {228, 272}, CARD_BUTTON_HEIGHT, CARD_STATS_WIDTH),
        CardPage(shelf, GRENADES, {400, 470}, VENDING_BUTTON_HEIGHT),
        CardPage(shelf, MEDICINE, {280, 346}, VENDING_BUTTON_HEIGHT), BuildCraftPage(shelf, data["recipes"])};
    AddWeaponCards(ContentOf(*scrolls[WEAPONS]));
    AddAmmunitionRows(ContentOf(*scrolls[AMMO]));
    BaseItem& jersey = AddArmorCards(ContentOf(*scrolls[ARMOR]));
    AddGrenadeRows(ContentOf(*scrolls[GRENADES]));
    AddConsumableRows(ContentOf(*scrolls[MEDICINE]));

    auto& pages = body.Add<ScrollViewController>(scrolls);
    // Collected from what the shelf holds by now, so the cards have to be added before.
    pages.AmmoVendingItems = shelf.GetAllInChildren<AmmoVendingItem>(true);
    restock.vendingItems = shelf.GetAllInChildren<VendingItem>(true);
    for (int number = 0; number <= CRAFT; ++number) Tab(tabs, pages, number);
    pages.OnPageChanged.Subscribe(shelf, [&shelf, &strip](int shown) {
        strip.SetActive(PAGES[shown].restocks);
        // The strip is the shelf's first child, and the pages' frames follow it.
        for (int number = 0; number <= CRAFT; ++number) shelf.Child(number + 1).SetActive(number == shown);
    });
    // Comes after the subscriptions, so that this first change sets the tabs, the strip and the
    // pages' frames.
    pages.ChangePage(WEAPONS);
    return jersey;
}

void Dialogs(Object& screen, InventoryScreens& screens, ScrollViewController& pages, const Data& data) {
    auto& stats = BuildStatsPanel(screen, pages);
    screens.Stats = stats;
    // Needs the cards in place: a page that holds a VendingItem is skipped and does not move aside
    // for the stats.
    for (const auto& page : pages.GetObject().GetAllInChildren<ScrollView>(true))
        if (!page->GetObject().GetInChildren<VendingItem>(true)) ShareShelf(*page, stats);
    screens.LevelUpgrade = BuildLevelUpgradePanel(screen, stats);
    screens.AmmoUpgrade = BuildAmmoUpgradePanel(screen, stats);
    BuildShortenUpgradePanel(screen, stats, data["adShortensUpgradePercent"].Float());
    screens.Exchange = BuildExchangePanel(screen);
    screens.Notices = BuildNoticePanel(screen);
    // The ammunition panel is built before the notices, so the link is made once both exist.
    screens.AmmoUpgrade->UpgradeInfoPanel = screens.Notices;
}

/// Lets the inventory be opened over the shop, where a tap on a slot leads to its item's stats.
void BackpackButton(Object& corner) {
    IconButton(corner, "ShopBackpack", icons::BACKPACK, {.size = {84, 60}}).OnClick.Subscribe([] {
        // Looked up at the tap, so the inventory need not exist when the shop is built.
        Scenes::Find<InventoryView>()->InventorySetActive(true);
    });
}

ShopAudioSettings ShopSounds() {
    return {.BuySound = Sound::Load("ui/buy"),
            .FreeBuySound = Sound::Load("ui/craft"),
            .UnequipSound = Sound::Load("ui/unequip"),
            .RepairSound = Sound::Load("ui/repair"),
            .BuyReject = Sound::Load("ui/refuse"),
            .UpgradeSound = Sound::Load("ui/upgrade"),
            .UpgradeRejectSound = Sound::Load("ui/refuse")};
}

} // namespace

Placeholders BuildShop(InventoryScreens& screens, const Data& data) {
    auto& root = Scenes::Create("ShopScreens");
    // The restock system sits on the root and not on the panel, which is switched off while the
    // shop is closed.
    auto& restock = root.Add<ShopUpdateSystem>();
    restock.shopUpdateIntervalMinutes = data["restockMinutes"].Float();

    auto& panel = root.AddChild("ShopPanel");
    // Switched off before the chime is added, so the opening sound waits until the shop is shown.
    panel.SetActive(false);
    SoundWhenShown(panel, "ui/open");
    const Window window = OpenWindow(
        Backdrop(ui::Screen(panel, "Pages", canvases::SHOP), "Shop", palette::SHADE.WithAlpha(0.35f)).GetObject(),
        "SHOP");
    BackpackButton(window.Corner);
    BaseItem& jersey = Counter(window.Body, restock, data);
    Dialogs(ui::Screen(panel, "Dialogs", canvases::DIALOGS), screens, *window.Body.Get<ScrollViewController>(), data);

    screens.ShopPanel = panel;
    screens.ShopCloseButton = window.Close;
    screens.ShopSounds = ShopSounds();
    return {AddPlaceholderItem(window.Body), jersey};
}

} // namespace game::screens
