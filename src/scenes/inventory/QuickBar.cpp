/*
 * Builds the bar shown during play: the fire control in the lower right corner, the spare weapons,
 * grenade and consumables beside it, and the backpack, wallet and shop button above. BuildQuickBar
 * hangs the bar on one screen object and stores its parts in the given InventoryScreens, whose
 * ShopPanel has to be set before. Slots register in the bar in the order they are built, and that
 * order gives their Ids, so the building calls may not be swapped. Callbacks refit the layout to
 * the screen.
 */
#include "engine/graphics/Camera.h"
#include "inventory/quickbar/OuterInventory.h"
#include "inventory/quickbar/PMIOuterSlot.h"
#include "inventory/quickbar/ThrowingOuterSlot.h"
#include "player/items/DefaultItem.h"
#include "player/weapons/WeaponController.h"
#include "scenes/Orders.h"
#include "scenes/inventory/Builders.h"

namespace game::screens {

using namespace ui;

namespace {

constexpr float MARGIN = 16;
constexpr float BACKPACK_SIDE = 92;
constexpr float SHOP_BUTTON_TOP = 126;
constexpr float FIRE_SIZE = 180;
constexpr float SLOT_SIZE = 84;
constexpr float GAP = 6;
/// The grenade and the consumables.
constexpr int STACKS = 1 + CONSUMABLE_SLOTS;

/// A slot's side as it is laid out, larger on a screen that looks small.
float SlotSide() {
    return SLOT_SIZE + Growth(SLOT_SIZE);
}

/// On a narrower screen the stacks would crowd the interaction button, so they stand along the right edge.
bool StacksFitInRow() {
    return ScreenWidth() >= 1440;
}

Text& Counter(Object& wallet, std::string name, const char* icon, float indent, Color color) {
    Picture(wallet, name + "Icon", icon, {.size = {32, 32}, .margin = {indent, 0, 0, 0}});
    return Label(wallet, std::move(name), "0", fonts::Tinted(fonts::NUMBER, color));
}

/// Adds the slot to the end of the bar.
template <class Slot>
Slot& AddSlot(OuterInventory& bar, Button& button, const Placeholders& placeholders) {
    auto& slot = button.GetObject().Add<Slot>();
    // The Id is the slot's index in the bar, taken before the slot is appended: the fire control
    // gets 0, the spare weapons 1 and 2, the grenade 3 and the consumables 4 to 6.
    slot.Id = int(bar.OuterSlots.size());
    slot.DefaultItem = placeholders.Nothing;
    slot.SlotButton = button;
    bar.OuterSlots.emplace_back(slot);
    return slot;
}

template <class Slot>
Slot& SmallSlot(OuterInventory& bar, Object& parent, std::string name, const Placeholders& placeholders,
                const char* emptyMark) {
    auto& button = BoxButton(parent, std::move(name),
                             {.anchor = anchors::BOTTOM_RIGHT, .size = {SLOT_SIZE, SLOT_SIZE}, .skin = skins::SLOT});
    auto& slot = AddSlot<Slot>(bar, button, placeholders);
    // The key follows the Id and not the name, so QuickItem1 answers to 4.
    button.Keys = {std::to_string(slot.Id)};
    slot.SlotIcon = Picture(slot.GetObject(), "Icon", {}, {.size = {FILL, FILL}, .margin = 13});
    MarkWhenEmpty(slot.GetObject(), *slot.SlotIcon, emptyMark, {44, 44});
    return slot;
}

Image& Gauge(Object& fire, std::string name, const char* sprite, Color color, float inset) {
    auto& gauge = Picture(fire, std::move(name), sprite, {.size = {FILL, FILL}, .margin = inset});
    gauge.Color = color;
    gauge.Filling = FillMode::Radial;
    gauge.SetFillAmount(0);
    return gauge;
}

WeaponController& FireControl(OuterInventory& bar, const Placeholders& placeholders) {
    auto& button = BoxButton(bar.GetObject(), "Fire",
                             {.anchor = anchors::BOTTOM_RIGHT,
                              .offset = {-MARGIN, -MARGIN + 4},
                              .size = {FIRE_SIZE, FIRE_SIZE},
                              .skin = skins::FIRE_BUTTON});
    button.Keys = {"Space"};
    auto& fire = button.GetObject();
    auto& slot = AddSlot<OuterSlot>(bar, button, placeholders);

    auto& strikes = Gauge(fire, "Strikes", "ui/ring", palette::UNEQUIP, 0);
    slot.SlotIcon = Picture(fire, "Icon", {}, {.offset = {0, -10}, .size = {138, 76}});
    slot.SlotIcon->GetObject().SetRotation(-20);
    MarkWhenEmpty(fire, *slot.SlotIcon, icons::FIST, {76, 76});
    slot.ReloadImage = Gauge(fire, "ReloadGauge", "ui/disc", palette::SHADE.WithAlpha(0.65f), 8);
    bar.AmmoCountText = Label(fire, "AmmoCount", "0/0", fonts::Sized(fonts::Tinted(fonts::NUMBER, colors::WHITE), 34),
                              {.offset = {0, 44}, .size = {112, 42}});
    bar.AmmoCountText->GetObject().SetActive(false);

    bar.ReloadButton =
        RoundButton(bar.GetObject(), "Reload", icons::RELOAD, {.anchor = anchors::BOTTOM_RIGHT, .size = {84, 84}});
    bar.ReloadButton->Keys = {"R"};
    bar.ReloadButton->GetObject().SetActive(false);

    // The controller is made last because it takes the slot, the strikes gauge and the reload
    // button, which have to exist by then.
    return fire.Add<WeaponController>(WeaponController::Controls{
        .currentSlot = slot, .weaponStrikesFillAmount = strikes, .reloadButton = bar.ReloadButton});
}

void SpareWeapons(OuterInventory& bar, Object& row, const Placeholders& placeholders) {
    // Counts from 1 because the fire control holds the first weapon slot.
    for (int id = 1; id < WEAPON_SLOTS; ++id) {
        auto& slot =
            SmallSlot<OuterSlot>(bar, row, fmt::format("QuickWeapon{}", id), placeholders, icons::EMPTY_WEAPON);
        Follow(slot.GetObject(), [icon = slot.SlotIcon] {
            // A long weapon lies along the slot's diagonal.
            const bool isLong = IsLong(icon->Sprite);
            // Both cases are set, so a short weapon that follows a long one is turned back.
            icon->GetObject().SetRotation(isLong ? -38 : 0);
            icon->GetObject().SetScale(Vec2(isLong ? 1.35f : 1.1f));
        });
    }
}

void Stacks(OuterInventory& bar, Object& row, const Placeholders& placeholders, float secondsBetweenThrows) {
    auto& grenades = SmallSlot<ThrowingOuterSlot>(bar, row, "QuickGrenade", placeholders, icons::EMPTY_GRENADE);
    grenades.CountText = CornerCount(grenades.GetObject(), "Count", "");
    grenades.ThrowReloadTime = secondsBetweenThrows;

    for (int i = 1; i <= CONSUMABLE_SLOTS; ++i) {
        auto& slot =
            SmallSlot<PMIOuterSlot>(bar, row, fmt::format("QuickItem{}", i), placeholders, icons::EMPTY_CONSUMABLE);
        slot.CountText = CornerCount(slot.GetObject(), "Count", "");
        slot.BuffTimeText = Label(slot.GetObject(), "BuffTime", "", fonts::SMALL, {.anchor = anchors::TOP});
    }
}

void FitToScreen(Widget& stacks, Widget& reload) {
    const bool oneRow = StacksFitInRow();
    // The fire control's top is 12 + 180 = 192 above the screen's foot, so 198 leaves a gap of 6.
    const float aboveFire = -(MARGIN + FIRE_SIZE + 2);
    // Standing along the right edge, they keep below the backpack, in two columns where one would reach it.
    const float room = engine::Screen::SafeArea().Size().y + aboveFire - BackpackWidth() + 12 - GAP;
    const int columns = oneRow || float(STACKS) * (SlotSide() + GAP) - GAP <= room ? 1 : 2;
    stacks.Arrangement.flow = oneRow ? Flow::Row : columns == 1 ? Flow::Column : Flow::Grid;
    stacks.Arrangement.cell = Vec2(SlotSide());
    // A share of a pixel more, lest the grid count one column less.
    stacks.Place.size.x = columns == 1 ? FIT : float(columns) * (SlotSide() + GAP) - GAP + 0.5f;
    stacks.Place.floating = !oneRow;
    // Floating, they are placed from the corner of the row of slots, which ends where the fire control begins.
    stacks.Place.offset = oneRow ? Vec2{0, 0} : Vec2{FIRE_SIZE + GAP, aboveFire + MARGIN};
    // Beside standing stacks the button moves to their left with 14 between: with slots of 84, 16
    // + 84 + 14 = 114 for one column and 204 for two.
    reload.Place.offset = {oneRow ? -MARGIN : -(MARGIN + float(columns) * (SlotSide() + GAP) - GAP + 14), aboveFire};
}

Corner TopRightCorner(Object& screen, InventoryScreens& screens) {
    auto& backpack = IconButton(screen, "Backpack", icons::BACKPACK,
                                {.anchor = anchors::TOP_RIGHT,
                                 .offset = {-MARGIN, MARGIN},
                                 .size = {BACKPACK_SIDE, BACKPACK_SIDE},
                                 .skin = skins::PROMPT});
    backpack.Keys = {"I"};
    SoundOnClick(backpack, "ui/open");
    const Wallet wallet = BuildWallet(
        screen,
        {.anchor = anchors::TOP_RIGHT, .offset = {-BackpackWidth(), MARGIN}, .size = {290, 48}, .skin = skins::PANEL});
    screens.PieceCountText = wallet.Pieces;

    screens.ShopButton = TextButton(
        screen, "OpenShop", "Shop",
        {.anchor = anchors::TOP_RIGHT, .offset = {-BackpackWidth(), SHOP_BUTTON_TOP}, .size = {170, 72}}, icons::CART);
    screens.ShopButton->GetObject().SetActive(false);
    // Both keep clear of a backpack that is laid out larger.
    Follow(screen, [wallet = wallet.Coins->GetObject().Parent()->Get<Widget>(),
                    shop = screens.ShopButton->GetObject().Get<Widget>()] {
        // The wallet's widget was found as the parent of its coin label, so Counter has to keep
        // putting that label straight into the wallet's row.
        wallet->Place.offset.x = shop->Place.offset.x = -BackpackWidth();
        shop->Place.offset.y = SHOP_BUTTON_TOP + Growth(BACKPACK_SIDE);
    });
    return {wallet, backpack};
}

} // namespace

Wallet BuildWallet(Object& parent, const Layout& layout) {
    Layout row = layout;
    row.padding = {14, 0};
    row.gap = 8;
    row.justify = 0.5f;
    auto& wallet = Row(parent, "Wallet", row);
    // Braces are evaluated from left to right, so the coins stand before the pieces, and the
    // indent of 22 parts the two pairs.
    return {Counter(wallet, "Coins", icons::COIN, 0, colors::WHITE),
            Counter(wallet, "Pieces", icons::PIECE, 22, palette::TEXT)};
}

Corner BuildQuickBar(InventoryScreens& screens, const Placeholders& placeholders, const Data& data) {
    auto& screen = ui::Screen("QuickBar", canvases::QUICK_BAR);
    auto& bar = screen.Add<OuterInventory>();
    screens.QuickBar = bar;
    // ShopPanel is dereferenced here, so BuildShop has to have stored it first.
    HideBehind(screen, *screens.ShopPanel);
    screens.Weapons = FireControl(bar, placeholders);

    auto& slots = Row(screen, "Slots",
                      {.anchor = anchors::BOTTOM_RIGHT,
                       .offset = {-(MARGIN + FIRE_SIZE + GAP), -MARGIN},
                       .size = {FIT, FIT},
                       .gap = GAP});
    // The stacks are the row's first child, ahead of the spare weapons, yet their slots are filled
    // after those: the order in the row and the order of Ids differ.
    auto& stacks = Row(slots, "Stacks", {.anchor = anchors::BOTTOM_RIGHT, .size = {FIT, FIT}, .gap = GAP});
    SpareWeapons(bar, slots, placeholders);
    Stacks(bar, stacks, placeholders, data["secondsBetweenThrows"].Float());
    Follow(screen, [stacks = stacks.Get<Widget>(), reload = bar.ReloadButton->GetObject().Get<Widget>()] {
        FitToScreen(*stacks, *reload);
    });
    return TopRightCorner(screen, screens);
}

} // namespace game::screens

float game::BackpackWidth() {
    using namespace screens;
    // The margin, the button and a gap to what stands beside it: 16 + 92 + 12 = 120 without
    // growth.
    return MARGIN + BACKPACK_SIDE + Growth(BACKPACK_SIDE) + 12;
}

float game::QuickBarWidth() {
    using namespace screens;
    // Stacks along the right edge take no width from the row, so two slots remain: 202 + 2 * 90 =
    // 382 with slots of 84, against 202 + 6 * 90 = 742 in a single row.
    const int slots = WEAPON_SLOTS - 1 + (StacksFitInRow() ? 1 + CONSUMABLE_SLOTS : 0);
    return MARGIN + FIRE_SIZE + GAP + float(slots) * (SlotSide() + GAP);
}
