/*
 * Builds the side panel that shows one item in detail: picture, description, ammunition,
 * condition, figures and action buttons. BuildStatsPanel puts a StatsPanel on the dialog's root
 * and hands it to one helper after another, and each stores references to its labels and buttons
 * in the panel's fields. Whatever depends on the layout or on another object's state is kept
 * current by Follow callbacks. The item column must receive its showcase first, because the
 * description finds it as the column's first child.
 */
#include "inventory/shop/ScrollViewController.h"
#include "inventory/shop/StatsPanel.h"
#include "scenes/inventory/Builders.h"
#include "scenes/templates/Items.h"

#include <map>

namespace game::screens {

using namespace ui;

namespace {

constexpr float TABLE_HEIGHT = 416, BUTTON_HEIGHT = 66;
/// The height that a long weapon needs to lean far in the showcase.
constexpr float LEANING_ROOM = 170;

using Field = Ref<Text> StatsPanel::*;
// One entry makes one row, and the order here is the order on screen. The pointers to members let
// a single loop fill a different pair of panel fields for each row.
constexpr struct {
    const char* name;
    const char* caption;
    Field value;
    // Null where the panel keeps no reference to the caption, which then stays as written here.
    Field captionField;
} ROWS[] = {
    {"DPS", "Damage Per Second", &StatsPanel::DPS, &StatsPanel::DPSText},
    {"Damage", "Weapon damage", &StatsPanel::Damage, &StatsPanel::DamageText},
    {"Ammo", "Ammo", &StatsPanel::Ammo, &StatsPanel::AmmoText},
    {"ShotSpeed", "Shot speed", &StatsPanel::ShotSpeed, &StatsPanel::ShotSpeedText},
    {"HitSpeed", "Hit speed", &StatsPanel::HitSpeed, nullptr},
    {"Capture", "Targets per hit", &StatsPanel::Capture, nullptr},
    {"Range", "Range", &StatsPanel::Range, nullptr},
    {"Accuracy", "Accuracy", &StatsPanel::Accuracy, &StatsPanel::AccuracyText},
    {"CritDamage", "Crit damage", &StatsPanel::CritDMG, &StatsPanel::CritDMGText},
    {"ReloadTime", "Reload speed", &StatsPanel::ReloadTime, &StatsPanel::ReloadTimeText},
    {"CritChance", "Crit chance", &StatsPanel::CritChance, &StatsPanel::CritChanceText},
    {"KillChance", "Kill chance", &StatsPanel::KillChance, &StatsPanel::KillChanceText},
    {"Penetration", "Penetration", &StatsPanel::Penetration, &StatsPanel::PenetrationText},
    {"Pushing", "Pushing", &StatsPanel::Pushing, &StatsPanel::PushingText},
    {"Tiredness", "Attacks until tired", &StatsPanel::Tiredness, &StatsPanel::TirednessText},
    {"Durability", "Durability", &StatsPanel::Durability, nullptr},
};

void StatRows(Object& parent, StatsPanel& panel) {
    // Two sizes for the same table, which starts at the wide one. With all 16 rows shown, the 15
    // gaps of 3 take 45 of the height of 416, leaving about 23 for each row.
    panel.NarrowGunPanel = {{0, 0}, {278, TABLE_HEIGHT}};
    panel.WideGunPanel = {{0, 0}, {296, TABLE_HEIGHT}};
    auto& table = Column(parent, "Table", {.size = panel.WideGunPanel.size, .gap = 3});
    panel.GunPanel = table.Get<Widget>();
    // Where the panel is shorter, on a small screen, so are its rows.
    panel.GunPanel->Confined = true;
    for (const auto& stat : ROWS) {
        auto& row = Row(table, stat.name, {.padding = {10, 0}, .skin = skins::ROW});
        auto& caption = Label(row, "Caption", stat.caption, fonts::CAPTION, {.size = {FILL, FILL}});
        // The dot binds tighter than the member pointer operator, so this reads the pointer from
        // stat and then applies it to panel.
        if (stat.captionField) panel.*stat.captionField = caption;
        panel.*stat.value = Label(row, "Value", "", fonts::VALUE, {.size = {76, FILL}});
    }
}

void Description(Object& column, StatsPanel& panel, const Widget& showcase) {
    // Keyed by item name across both families; if a weapon and an armor shared a name, the armor's
    // text would win, being written later.
    std::map<std::string, std::string> descriptions;
    for (const auto& family : {items::Weapons(), items::Armors()})
        for (const auto& listing : family) descriptions[listing.Name] = listing.Description;

    auto& label = Label(column, "Description", "", fonts::DESCRIPTION, {.margin = {4, 0}});
    // Attached to the column and not to the label, which the callback itself switches on and off.
    // The map is captured by value because it has to outlive this function.
    Follow(column, [descriptions, label = Ref(label), panel = Ref(panel), showcase = Ref(showcase),
                    gap = column.Get<Widget>()->Arrangement.gap]() mutable {
        // A name missing from the map gets an empty entry and so an empty label. That insertion is
        // why the lambda is mutable.
        label->SetText(descriptions[panel->ItemName]);
        // On a short screen the item's picture gives way to the controls below it, and then its description does,
        // which comes back once the picture has room for it.
        Object& line = label->GetObject();
        const float room = showcase->Size().y;
        if (line.ActiveSelf() ? room < 0.5f : room >= line.Get<Widget>()->Size().y + gap + 1)
            line.SetActive(!line.ActiveSelf());
    });
}

void Condition(Object& column, StatsPanel& panel) {
    auto& line = Row(column, "Wear", {.size = {FILL, 28}, .padding = {4, 0}, .gap = 6});
    panel.DurabilityText = Label(line, "Condition", "", fonts::Sized(fonts::NAME, 22), {.size = {FILL, FILL}});
    auto& caption = Label(line, "Caption", "", fonts::NOTE);
    panel.PieceCraftImage = Picture(line, "Piece", icons::PIECE, {.size = {28, 28}});
    panel.RepairCost = Label(line, "RepairCost", "", fonts::Tinted(fonts::BODY, colors::WHITE));
    // The caption takes its cue from the spare part icon: whoever shows or hides PieceCraftImage
    // changes the wording too, with no separate call.
    Follow(line, [caption = Ref(caption), piece = Ref(panel.PieceCraftImage->GetObject())] {
        caption->SetText(piece->ActiveSelf() ? "Spare parts" : "Repair");
    });
    panel.DurabilityBar = Bar(column, "ConditionBar", palette::EQUIP, {.size = {FILL, 20}});
    Box(panel.DurabilityBar->GetObject(), "Notches", {.margin = 2, .skin = skins::BAR_NOTCHES});
}

void RunningUpgrade(Object& heading, StatsPanel& panel) {
    auto& button = TextButton(heading, "Remaining", "Remaining\n00:00:00",
                              {.size = {190, 62}, .skin = skins::BUTTON_GREEN}, icons::CLOCK);
    // The time remaining is the button's own caption, set smaller because it runs to two lines.
    // The button starts hidden.
    panel.ADSButton = button;
    panel.AdsTimeRemaining = CaptionOf(button);
    panel.AdsTimeRemaining->Style.size = 20;
    button.GetObject().SetActive(false);
}

void Stock(Object& row, StatsPanel& panel) {
    auto& stock = Row(row, "Stock", {.padding = {6, 4}, .skin = skins::WELL});
    // Images and counts grow together, so index and ammunition id are the same in both lists.
    for (int id = 0; id < AMMO_TYPES; ++id) {
        auto& type = Column(stock, fmt::format("Stock{}", id));
        panel.AmmoInventoryImages.emplace_back(FramedPicture(type, "Icon", {}, {}));
        panel.AmmoInventoryCounts.emplace_back(Label(type, "Count", "", fonts::SMALL, {.size = {FILL, 24}}));
    }
}

void Ammunition(Object& parent, StatsPanel& panel, ScrollViewController& pages) {
    auto& column = Column(parent, "AmmoTypes", {.size = {FILL, FIT}, .gap = 8});
    panel.AmmoPanel = column;

    auto& types = Row(column, "Types", {.gap = 6});
    HoldControls(types, CALIBER_HEIGHT);
    for (int id = 0; id < AMMO_TYPES; ++id) {
        auto& slot = CaliberButton(Box(types, "Socket", {.skin = skins::WELL}), id, Flow::Column);
        // Must come before the slot is added, while back() is still the previous one. Slot 0 thus
        // points to slot 1, slot 1 to slot 2, and the last slot's NextSlot is not set here.
        if (id > 0) panel.AmmoSlots.back()->NextSlot = slot;
        panel.AmmoSlots.emplace_back(slot);
    }

    auto& actions = Row(column, "AmmoActions", {.gap = 6});
    HoldControls(actions, BUTTON_HEIGHT + 2);
    Stock(actions, panel);
    // The Buy button is stored in the page controller and the Carry button beside it in the stats
    // panel.
    pages.BuyAmmoButton = TextButton(actions, "BuyAmmo", "Buy", {.size = {84, FILL}, .skin = skins::BUTTON_DARK});
    panel.EquipAmmoButton = TextButton(actions, "CarryAmmo", "Carry", {.size = {84, FILL}, .skin = skins::BUTTON_DARK});
}

void Actions(Object& parent, StatsPanel& panel) {
    auto& actions = Row(parent, "Actions", {.gap = 10});
    HoldControls(actions, BUTTON_HEIGHT);
    panel.ButtonExit2 = TextButton(actions, "Back", "Back", {.size = {100, FILL}, .skin = skins::BUTTON_DARK});
    // Closes the panel's own object, the dialog's root, rather than just this row.
    CloseOnClick(*panel.ButtonExit2, panel.GetObject());
    panel.RepairButton =
        TextButton(actions, "Repair", "Repair", {.size = {FILL, FILL}, .skin = skins::BUTTON_STEEL}, icons::WRENCH);
    panel.UpgradeButton = TextButton(actions, "Upgrade", "Upgrade", {.size = {FILL, FILL}}, icons::UPGRADE);
    panel.EquipButton = PriceButton(actions, "Action", "Equip", {.size = {FILL, FILL}});
}

} // namespace

Image& Showcase(Object& parent) {
    auto& showcase = Box(parent, "Showcase", {.padding = 5, .skin = skins::WELL});
    Picture(showcase, "Grid", skins::SHOWCASE.sprite, {.size = {FILL, FILL}}).Mode = ImageMode::Cover;
    auto& picture = FramedPicture(showcase, "Item", {}, {.margin = 8});
    Follow(showcase, [picture = Ref(picture), widget = picture.GetObject().Get<Widget>()] {
        // Whatever size the panel asks for, the item fills the case, and a long one leans to do so.
        widget->Place.size = {FILL, FILL};
        // Worked out anew on each call, as both the height and the sprite can change. A long item
        // leans by -18 in a case 200 high but by -5 at exactly 170, and an item that is not long
        // lies level.
        const float lean = widget->Size().y > LEANING_ROOM ? -18 : -5;
        picture->GetObject().SetRotation(IsLong(picture->Sprite) ? lean : 0);
    });
    return picture;
}

StatsPanel& BuildStatsPanel(Object& parent, ScrollViewController& pages) {
    const Dialog dialog = OpenSidePanel(parent, "Stats");
    auto& panel = dialog.Root.Add<StatsPanel>(pages);
    panel.GunName = Label(dialog.Heading, "Name", "", fonts::Sized(fonts::HEADING, 34));
    panel.GunLevel = Label(dialog.Heading, "Level", "", fonts::Sized(fonts::CAPTION, 24), {.size = {FILL, FILL}});
    RunningUpgrade(dialog.Heading, panel);

    auto& item = Column(dialog.Body, "Item", {.gap = 4});
    panel.ItemImage = Showcase(item);
    // Child 0 is the showcase's outer box, not the picture that Showcase returned. Anything added
    // to this column before the showcase would be measured in its place.
    Description(item, panel, *item.Child(0).Get<Widget>());
    Ammunition(item, panel, pages);
    Condition(item, panel);
    StatRows(dialog.Body, panel);
    // Goes into the body's parent, so the buttons stand outside the body that holds the item and
    // the table.
    Actions(*dialog.Body.Parent(), panel);
    return panel;
}

} // namespace game::screens
