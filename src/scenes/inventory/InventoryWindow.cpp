/*
 * Builds the inventory window: weapons with their ammunition on one side, armor, medicine and
 * grenades on the other, and a wallet over it. The builders add objects to the window and note
 * slots, region groups and placement buttons in one `Contents`, which `BuildInventoryWindow` hands
 * to the `InventoryView` at the end. The weapons have to come first, because a placement button
 * finds its slot by its position in the list. The shop's panel and the corner's wallet must exist
 * already.
 */
#include "inventory/window/ArmorSlot.h"
#include "inventory/window/GrenadeSlot.h"
#include "inventory/window/InventoryView.h"
#include "inventory/window/PMISlot.h"
#include "inventory/window/WeaponSlot.h"
#include "player/items/DefaultItem.h"
#include "scenes/Orders.h"
#include "scenes/inventory/Builders.h"
#include "scenes/templates/Items.h"

namespace game::screens {

using namespace ui;
using Region = InventoryView::InventoryRegion;

namespace {

// The weapons take the ids from 0 up. The ranges stay apart only while there are at most 3 weapon
// slots and at most 4 consumable slots, as 4 + 4 reaches the first grenade.
constexpr int ARMOR_ID = 3, FIRST_CONSUMABLE_ID = 4, FIRST_GRENADE_ID = 8;
constexpr float STACK_SIZE = 92;
constexpr Vec2 AMMO_BUTTON{STACK_SIZE, 124};

/// What is gathered for the view while the window is built.
struct Contents {
    // Only a reference, so the placeholders have to outlive the building of the window.
    const Placeholders& Empty;
    // In the order in which `AddSlot` is called. `WirePlacements` counts on the weapons standing
    // at the front.
    std::vector<Ref<InventorySlot>> Slots;
    // `All` serves as the number of regions. The entries are empty until `AsRegion` fills them,
    // and the list is indexed by the region's value.
    std::vector<Ref<Group>> Groups{std::size_t(Region::All)};
    /// The buttons that put the selected weapon into each weapon slot.
    std::vector<Ref<Button>> Placements;

    // Adds the group and gives the object back, so that the call can be wrapped around the making
    // of it. A region outside the list makes `at` throw instead of writing past its end.
    Object& AsRegion(Region region, Object& object) {
        Groups.at(std::size_t(region)) = object.Add<Group>();
        return object;
    }
};

/// The place of a slot, which shows a lock while the worn armor keeps the slot closed.
Object& Socket(Object& parent, Vec2 size) {
    // The lock is put in first and the slot is added over it, so an active slot covers the lock
    // and a hidden one uncovers it.
    auto& socket = Box(parent, "Socket", {.size = size, .skin = skins::WELL});
    Picture(socket, "Lock", icons::LOCK, {.size = {40, 40}}).Color = palette::TEXT_DIM.WithAlpha(0.6f);
    return socket;
}

// What all kinds of slots have in common: a button that acts for the slot, the placeholder for
// when it is empty, and a picture inset by `groundMargin`. The caller adds the counts, levels and
// outlines of its kind. Each call also appends to `contents.Slots`, so the order of the calls
// matters.
template <class Slot>
Slot& AddSlot(Contents& contents, Object& parent, std::string name, int id, const Skin& skin, Edges groundMargin) {
    auto& button = BoxButton(parent, std::move(name), {.skin = skin});
    auto& slot = button.GetObject().Add<Slot>();
    slot.Id = id;
    slot.DefaultItem = contents.Empty.Nothing;
    slot.ActionButton = button;
    auto& ground = Box(slot.GetObject(), "Ground", {.margin = groundMargin});
    slot.ItemImage = LitPicture(ground, {}, palette::STEEL.WithAlpha(0.5f));
    contents.Slots.emplace_back(slot);
    return slot;
}

/// Names a large slot and the item that it pictures, and gives the label of that item's level.
Text& SlotHeading(Object& slot, std::string caption, Image& picture, std::vector<ItemListing> family) {
    // The margin of 84 on the right keeps the heading clear of the level, which stands in the top
    // right corner.
    auto& heading =
        Row(slot, "Heading", {.anchor = anchors::TOP, .size = {FILL, 30}, .margin = {16, 8, 84, 0}, .gap = 10});
    auto& purpose = Label(heading, "Caption", std::move(caption), fonts::NOTE).GetObject();
    auto& title = Label(heading, "Title", "", fonts::Tinted(fonts::NAME, palette::AMBER), {.size = {FILL, FILL}});
    // The title is found by the picture alone, so it follows whatever the slot shows without being
    // told of a change. If two listings shared a picture, the first would give the name.
    Follow(heading, [family = std::move(family), purpose = Ref(purpose), title = Ref(title), picture = Ref(picture)] {
        const auto shown = std::find_if(family.begin(), family.end(),
                                        [&](const ItemListing& listing) { return listing.Picture == picture->Sprite; });
        // No match, as with an empty slot, clears the title and shows the caption at any width.
        // With a known item the caption needs a width of at least 1100: at 1280 both are seen, at
        // 1000 only the title.
        title->SetText(shown == family.end() ? "" : shown->Title);
        // A narrow slot has room for only one of the two.
        purpose->SetActive(shown == family.end() || ScreenWidth() >= 1100);
    });
    return Label(slot, "Level", "LvL: 0", fonts::Sized(fonts::BODY, 22),
                 {.anchor = anchors::TOP_RIGHT, .offset = {-16, 10}});
}

// Starts hidden, and so does its outline, which leaves the socket behind it in view. The icon's
// bottom margin of 32 keeps the count free.
AmmoTypeSlot& AmmoButton(Object& row, int id) {
    auto& button = BoxButton(row, fmt::format("Type{}", id), {.size = AMMO_BUTTON, .skin = skins::SLOT});
    auto& object = button.GetObject();
    auto& slot = object.Add<AmmoTypeSlot>();
    slot.Id = id;
    slot.ActionButton = button;
    slot.DefaultSprite = Sprite::Load(std::string_view(icons::EMPTY_AMMO));
    slot.AmmoImage = FramedPicture(object, "Icon", icons::EMPTY_AMMO, {.margin = {10, 8, 10, 32}});
    slot.AmmoCountText = Label(object, "Count", "0", fonts::BODY, {.anchor = anchors::BOTTOM, .offset = {0, -6}});
    slot.Outline = Selection(object);
    slot.Outline->GetObject().SetActive(false);
    object.SetActive(false);
    return slot;
}

// Two rows lie over each other in one tray: fixed sockets behind and the real buttons in front.
// Padding, gap and size have to be the same in both, or the buttons would not sit on their
// sockets.
void AmmoRow(Contents& contents, Object& column, WeaponSlot& weapon) {
    auto& tray = Box(column, "Tray", {.skin = skins::WELL});
    auto& sockets = Row(tray, "Sockets", {.padding = {10, 0}, .gap = 6});
    for (int id = 0; id < AMMO_TYPES; ++id) {
        auto& socket =
            Box(sockets, "Socket", {.size = AMMO_BUTTON, .skin = skins::SLOT.Tinted(colors::WHITE.WithAlpha(0.4f))});
        Picture(socket, "Empty", icons::EMPTY_AMMO, {.size = {44, 44}});
        // Under a button, as large as it is laid out.
        Follow(socket,
               [widget = socket.Get<Widget>()] { widget->Place.size.x = AMMO_BUTTON.x + Growth(AMMO_BUTTON.x); });
    }
    auto& row = Row(tray, fmt::format("Ammo{}", weapon.Id), {.padding = {10, 0}, .gap = 6});
    // The ammunition regions have to follow each other in the enumeration, in the order of the
    // weapon slots: slot 0 gets `MainAmmo`, slot 1 the value after it.
    contents.AsRegion(Region(int(Region::MainAmmo) + weapon.Id), row);
    // Added in rising order, so a button's index in `AmmoInvSlots` is also its id.
    for (int id = 0; id < AMMO_TYPES; ++id) weapon.AmmoInvSlots.emplace_back(AmmoButton(row, id));

    // When the weapon's slot is closed, only its buttons vanish. The tray with the sockets stays,
    // so the layout does not jump.
    Follow(tray, [row = Ref(row), weapon = Ref(weapon)] { row->SetActive(weapon->GetObject().ActiveSelf()); });
}

// The button is a child of the slot and is made last, so it lies over the slot's picture and
// heading. It stays hidden until the view shows the weapons region.
Button& Placement(WeaponSlot& slot) {
    auto& button = BoxButton(slot.GetObject(), fmt::format("Place{}", slot.Id), {.skin = skins::SELECTION});
    auto& tag = Row(button.GetObject(), "Tag",
                    {.anchor = anchors::BOTTOM,
                     .offset = {0, -10},
                     .size = {160, 46},
                     .padding = {0, 0, 0, 4},
                     .justify = 0.5f,
                     .skin = skins::BUTTON});
    Label(tag, "Caption", "Put it here", fonts::Sized(fonts::INKED, 24));
    button.GetObject().SetActive(false);
    return button;
}

// Weapons and ammunition are two columns side by side. Both get one entry for each pass of the
// loop and have the same gap, so that a tray stands level with its weapon.
void Weapons(Contents& contents, Object& body) {
    auto& weapons = contents.AsRegion(Region::Weapons, Column(body, "Weapons", {.gap = 10}));
    // For n types there are n buttons of 92, n - 1 gaps of 6 and a padding of 10 at both ends,
    // which comes to n * 98 + 14. With four types that would be 368 + 18 + 20 = 406.
    auto& ammunition = Column(body, "Ammunition", {.size = {AMMO_TYPES * (STACK_SIZE + 6) + 14, FILL}, .gap = 10});
    // Wide enough for a gun's every type of ammunition, also where their buttons are laid out larger.
    Follow(ammunition, [widget = ammunition.Get<Widget>()] {
        widget->Place.size.x = AMMO_TYPES * (STACK_SIZE + Growth(STACK_SIZE) + 6) + 14;
    });
    for (int id = 0; id < WEAPON_SLOTS; ++id) {
        auto& slot = AddSlot<WeaponSlot>(contents, Socket(weapons, {FILL, FILL}), fmt::format("Weapon{}", id), id,
                                         skins::CARD, {9, 42, 9, 10});
        // Slot 0 is the weapon in hand, and without one the hero has his fists. The others show
        // the mark for a missing weapon.
        MarkWhenEmpty(slot.GetObject(), *slot.ItemImage, id == 0 ? icons::FIST : icons::EMPTY_WEAPON, {84, 84});
        slot.WeaponLevelText =
            SlotHeading(slot.GetObject(), id == 0 ? "In hand" : "Spare", *slot.ItemImage, items::Weapons());
        // One for each weapon slot and in the same order, so the index here is the slot's id.
        contents.Placements.emplace_back(Placement(slot));
        AmmoRow(contents, ammunition, slot);
    }
}

void Armor(Contents& contents, Object& column) {
    auto& place = contents.AsRegion(Region::Armor, Box(column, "Worn"));
    auto& slot = AddSlot<ArmorSlot>(contents, place, "ArmorSlot", ARMOR_ID, skins::CARD, {9, 42, 9, 10});
    // Replaces the placeholder that `AddSlot` has set: without armor the hero wears the jersey,
    // not nothing.
    slot.DefaultItem = contents.Empty.Jersey;
    slot.ArmorLevelText = SlotHeading(slot.GetObject(), "Armor", *slot.ItemImage, items::Armors());
}

// Filled in by position in `BuildInventoryWindow`, so the order of the fields matters. `caption`
// is also the name of the section's object, and `name` begins the names of the slots.
struct StackKind {
    const char* caption;
    const char* name;
    Region region;
    int firstId;
    int count;
    const char* emptyMark;
};

// Medicine and grenades differ only in their slot class and in the member that holds the count.
// That member comes in as a pointer, so one body serves both.
template <class Slot>
void Stacks(Contents& contents, Object& column, const StackKind& kind, Ref<Text> Slot::*countText) {
    auto& section = Column(column, kind.caption, {.size = {FILL, FIT}, .gap = 4});
    Label(section, "Caption", kind.caption, fonts::CAPTION, {.anchor = anchors::LEFT, .margin = {6, 0}});
    auto& row = contents.AsRegion(kind.region, Row(section, "Slots", {.size = {FILL, STACK_SIZE}, .gap = 6}));
    HoldControls(row, STACK_SIZE);
    for (int i = 0; i < kind.count; ++i) {
        // Names count from 1 and ids from `firstId`: the first medicine slot is "Item1" with id 4,
        // the second "Item2" with id 5.
        auto& slot = AddSlot<Slot>(contents, Socket(row, {FILL, FILL}), fmt::format("{}{}", kind.name, i + 1),
                                   kind.firstId + i, skins::SLOT, 7);
        MarkWhenEmpty(slot.GetObject(), *slot.ItemImage, kind.emptyMark, {48, 48});
        slot.*countText = CornerCount(slot.GetObject(), "Count", "0");
        slot.Outline = Selection(slot.GetObject());
        slot.Outline->GetObject().SetActive(false);
    }
}

/// One wallet serves both windows and lies over the shop's dialogs, so that a refusal's flash is always seen.
Text& WindowWallet(Object& inventory, Object& shop, Text& pieces) {
    auto& screen = ui::Screen("Purse", canvases::WALLET);
    auto& frame = WindowFrame(screen);
    const Wallet wallet = BuildWallet(
        frame, {.anchor = anchors::TOP_RIGHT, .size = {298, 56}, .margin = {0, 8, 88, 0}, .skin = skins::WELL});
    // The row with the margin is taken to be the direct parent of the coins' text, so
    // `BuildWallet` must not put another object between them.
    Follow(screen, [frame = Ref(frame), inventory = Ref(inventory), shop = Ref(shop), pieces = Ref(pieces), wallet,
                    row = wallet.Coins->GetObject().Parent()->Get<Widget>()] {
        // Seen as long as either window is open. The callback belongs to the screen and not to the
        // frame that it switches off.
        frame->SetActive(inventory->ActiveSelf() || shop->ActiveSelf());
        row->Place.margin.Right = WalletMargin();
        // The pieces are copied from the corner's wallet, while the coins are not: their text is
        // returned, and the view gets it as `coinsText`.
        wallet.Pieces->SetText(pieces->GetText());
    });
    return *wallet.Coins;
}

// Links each placement button to the weapon slot of the same index, and shows the buttons only
// while the weapons region is the one shown.
void WirePlacements(InventoryView& view, const std::vector<Ref<Button>>& placements) {
    // The index is captured by value and the slot looked up at the click, so the list of slots has
    // to be filled by then, not at this moment.
    for (std::size_t id = 0; id < placements.size(); ++id)
        placements[id]->OnClick.Subscribe(view, [&view, id] { view.SetItemInSlot(*view.InventorySlots[id]); });
    view.OnRegionShown.Subscribe([placements](Region region) {
        for (const auto& placement : placements) placement->GetObject().SetActive(region == Region::Weapons);
    });
}

} // namespace

// Fills in `screens.Inventory` and reads `screens.ShopPanel`, so the shop has to be built before.
void BuildInventoryWindow(InventoryScreens& screens, const Placeholders& placeholders, const Corner& corner) {
    auto& screen = ui::Screen("InventoryScreen", canvases::INVENTORY);
    auto& root = Backdrop(screen, "Inventory").GetObject();
    root.SetActive(false);
    const Window window = OpenWindow(root, "INVENTORY");
    window.Close.Keys = {"I"};

    Contents contents{placeholders};
    // First, so that the weapon slots take the front of `contents.Slots`, where the placement
    // buttons look for them.
    Weapons(contents, window.Body);
    auto& side = Column(window.Body, "Gear", {.gap = 10});
    Armor(contents, side);
    Stacks(contents, side,
           {"Medicine", "Item", Region::PMI, FIRST_CONSUMABLE_ID, CONSUMABLE_SLOTS, icons::EMPTY_CONSUMABLE},
           &PMISlot::PmiCountText);
    Stacks(contents, side,
           {"Grenades", "Grenade", Region::Granades, FIRST_GRENADE_ID, GRENADE_SLOTS, icons::EMPTY_GRENADE},
           &GrenadeSlot::GrenadeCountText);

    // The view sits on the screen and not on `root`, which starts inactive and is what the view
    // opens and closes. `contents.Groups` is handed over only now that the regions above have been
    // entered, and the weight label, made in this call, comes below the grenades.
    auto& view = screen.Add<InventoryView>(
        InventoryView::Parts{.window = root,
                             .openButton = corner.Backpack,
                             .closeButton = window.Close,
                             .coinsText = WindowWallet(root, *screens.ShopPanel, *corner.Wallet.Pieces),
                             .outerCoinsText = corner.Wallet.Coins,
                             .occupiedAmmoText = WeightLabel(side, {.size = {FILL, 76}}),
                             .canvasGroups = contents.Groups});
    view.InventorySlots = contents.Slots;
    view.EquipSound = Sound::Load("ui/equip");
    WirePlacements(view, contents.Placements);
    screens.Inventory = view;
}

} // namespace game::screens
