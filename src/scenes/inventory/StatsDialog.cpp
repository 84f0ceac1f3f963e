#include "inventory/shop/ScrollViewController.h"
#include "inventory/shop/StatsPanel.h"
#include "scenes/inventory/Builders.h"
#include "scenes/templates/Items.h"

#include <map>

namespace game::screens {

using namespace ui;

namespace {

constexpr Vec2 DIALOG_SIZE{928, 612};
constexpr float ITEM_WIDTH = 264, AMMO_WIDTH = 262, TABLE_HEIGHT = 416, BUTTON_HEIGHT = 70;
/// The height that a long weapon needs to lean in the showcase.
constexpr float LEANING_ROOM = 170;
/// What the item's column leaves.
constexpr float DETAILS_WIDTH = DIALOG_SIZE.x - 36 - ITEM_WIDTH - 12;

using Field = Ref<Text> StatsPanel::*;
constexpr struct {
    const char* name;
    const char* caption;
    Field value;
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
    panel.NarrowGunPanel = {{0, 0}, {DETAILS_WIDTH - AMMO_WIDTH - 12, TABLE_HEIGHT}};
    panel.WideGunPanel = {{0, 0}, {DETAILS_WIDTH, TABLE_HEIGHT}};
    auto& table = Column(parent, "Table", {.anchor = anchors::TOP_LEFT, .size = panel.WideGunPanel.size, .gap = 2});
    panel.GunPanel = table.Get<Widget>();
    for (const auto& stat : ROWS) {
        auto& row = Row(table, stat.name, {.padding = {12, 0}, .skin = skins::ROW});
        auto& caption = Label(row, "Caption", stat.caption, fonts::CAPTION, {.size = {FILL, FILL}});
        if (stat.captionField) panel.*stat.captionField = caption;
        panel.*stat.value = Label(row, "Value", "", fonts::VALUE, {.size = {90, FILL}});
    }
}

void Description(Object& column, StatsPanel& panel) {
    std::map<std::string, std::string> descriptions;
    for (const auto& family : {items::Weapons(), items::Armors()})
        for (const auto& listing : family) descriptions[listing.Name] = listing.Description;

    auto& label = Label(column, "Description", "", fonts::DESCRIPTION, {.size = {FILL, 76}, .margin = {6, 0}});
    Follow(column, [descriptions, label = Ref(label), panel = Ref(panel)]() mutable {
        label->SetText(descriptions[panel->ItemName]);
    });
}

void Condition(Object& column, StatsPanel& panel) {
    panel.DurabilityText = Label(column, "Condition", "", fonts::NAME, {.size = {FILL, 34}, .margin = {6, 0}});
    auto& cost = Row(column, "Cost", {.size = {FILL, 48}, .padding = {14, 0}, .gap = 6, .skin = skins::WELL});
    auto& caption = Label(cost, "Caption", "", fonts::CAPTION, {.size = {FILL, FILL}});
    panel.PieceCraftImage = Picture(cost, "Piece", icons::PIECE, {.size = {32, 32}});
    panel.RepairCost = Label(cost, "RepairCost", "", fonts::Tinted(fonts::Sized(fonts::NUMBER, 28), colors::WHITE));
    Follow(cost, [caption = Ref(caption), piece = Ref(panel.PieceCraftImage->GetObject())] {
        caption->SetText(piece->ActiveSelf() ? "Spare parts" : "Repair cost");
    });
    panel.RepairButton = TextButton(column, "Repair", "Repair",
                                    {.size = {FILL, BUTTON_HEIGHT}, .skin = skins::BUTTON_STEEL}, icons::WRENCH);
}

void RunningUpgrade(Object& heading, StatsPanel& panel) {
    auto& button = TextButton(heading, "Remaining", "Remaining\n00:00:00",
                              {.size = {190, 62}, .skin = skins::BUTTON_GREEN}, icons::CLOCK);
    panel.ADSButton = button;
    panel.AdsTimeRemaining = CaptionOf(button);
    panel.AdsTimeRemaining->Style.size = 20;
    button.GetObject().SetActive(false);
}

void Stock(Object& column, StatsPanel& panel) {
    auto& stock = Row(column, "Stock", {.padding = {6, 4}, .skin = skins::WELL});
    for (int id = 0; id < AMMO_TYPES; ++id) {
        auto& type = Column(stock, fmt::format("Stock{}", id));
        panel.AmmoInventoryImages.emplace_back(FramedPicture(type, "Icon", {}, {}));
        panel.AmmoInventoryCounts.emplace_back(Label(type, "Count", "", fonts::SMALL, {.size = {FILL, 24}}));
    }
}

void Ammunition(Object& parent, StatsPanel& panel, ScrollViewController& pages) {
    auto& column =
        Column(parent, "AmmoTypes", {.anchor = anchors::TOP_RIGHT, .size = {AMMO_WIDTH, TABLE_HEIGHT}, .gap = 6});
    panel.AmmoPanel = column;

    for (int id = 0; id < AMMO_TYPES; ++id) {
        auto& slot = CaliberButton(Box(column, "Socket", {.size = {FILL, CALIBER_HEIGHT}, .skin = skins::WELL}), id);
        if (id > 0) panel.AmmoSlots.back()->NextSlot = slot;
        panel.AmmoSlots.emplace_back(slot);
    }
    Stock(column, panel);

    auto& actions = Row(column, "AmmoActions", {.size = {FILL, BUTTON_HEIGHT}, .gap = 6});
    pages.BuyAmmoButton =
        TextButton(actions, "BuyAmmo", "Buy", {.size = {FILL, FILL}, .skin = skins::BUTTON_DARK}, icons::CART);
    panel.EquipAmmoButton =
        TextButton(actions, "CarryAmmo", "Carry", {.size = {FILL, FILL}, .skin = skins::BUTTON_DARK}, icons::SWAP);
}

void Actions(Object& parent, StatsPanel& panel) {
    auto& actions = Row(parent, "Actions", {.anchor = anchors::BOTTOM, .size = {FILL, BUTTON_HEIGHT}, .gap = 12});
    panel.ButtonExit2 = TextButton(actions, "Back", "Back", {.size = {150, FILL}, .skin = skins::BUTTON_DARK});
    CloseOnClick(*panel.ButtonExit2, panel.GetObject());
    panel.UpgradeButton = TextButton(actions, "Upgrade", "Upgrade", {.size = {FILL, FILL}}, icons::UPGRADE);
    panel.EquipButton = PriceButton(actions, "Action", "Equip", {.size = {AMMO_WIDTH, FILL}});
}

} // namespace

Image& Showcase(Object& parent) {
    auto& showcase = Box(parent, "Showcase", {.padding = 5, .skin = skins::WELL});
    Picture(showcase, "Grid", skins::SHOWCASE.sprite, {.size = {FILL, FILL}}).Mode = ImageMode::Cover;
    auto& picture = FramedPicture(showcase, "Item", {}, {.margin = 8});
    Follow(showcase, [picture = Ref(picture), widget = picture.GetObject().Get<Widget>()] {
        // Whatever size the panel asks for, the item fills the case, and a long one leans to do so.
        widget->Place.size = {FILL, FILL};
        const Vec2 size = picture->Sprite.Size();
        picture->GetObject().SetRotation(size.x > 2 * size.y && widget->Size().y > LEANING_ROOM ? -22 : 0);
    });
    return picture;
}

StatsPanel& BuildStatsPanel(Object& parent, ScrollViewController& pages) {
    const Dialog dialog = OpenDialog(parent, "Stats", DIALOG_SIZE);
    auto& panel = dialog.Root.Add<StatsPanel>(pages);
    panel.GunName = Label(dialog.Heading, "Name", "", fonts::Sized(fonts::HEADING, 38));
    panel.GunLevel = Label(dialog.Heading, "Level", "", fonts::Sized(fonts::CAPTION, 26), {.size = {FILL, FILL}});
    RunningUpgrade(dialog.Heading, panel);

    auto& item = Column(dialog.Body, "Item", {.size = {ITEM_WIDTH, FILL}, .gap = 8});
    panel.ItemImage = Showcase(item);
    Description(item, panel);
    Condition(item, panel);

    auto& details = Box(dialog.Body, "Details");
    StatRows(details, panel);
    Ammunition(details, panel, pages);
    Actions(details, panel);
    return panel;
}

} // namespace game::screens
