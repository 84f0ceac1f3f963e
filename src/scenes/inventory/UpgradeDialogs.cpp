/*
 * Builds the dialogs around upgrading: the level and ammunition upgrades, the offer to shorten a
 * running upgrade, and the list of finished ones. The first two share OpenUpgradeDialog, which
 * makes an AmmoUpgradePanel with a table of present and upgraded figures and leaves an empty
 * column beside it for each builder to fill from top to bottom. The stats panel has to exist with
 * its ItemImage set before either of them is built, since their picture copies from it. The
 * ammunition and shortening dialogs also store their panels in it.
 */
#include "inventory/shop/StatsPanel.h"
#include "inventory/upgrades/ADSPanel.h"
#include "inventory/upgrades/AmmoUpgradePanel.h"
#include "inventory/upgrades/UpgradeInfoPanel.h"
#include "scenes/ads/Rewards.h"
#include "scenes/inventory/Builders.h"

namespace game::screens {

using namespace ui;

namespace {

constexpr Vec2 DIALOG_SIZE{928, 612};
constexpr float OFFER_WIDTH = 264;
/// As many as there are ammunition types to unlock.
constexpr int NOTICE_CELLS = 10;

using P = AmmoUpgradePanel;
using Field = Ref<Text> P::*;
// Each entry makes a row of caption, present figure, arrow and upgraded figure, in the order
// listed. An entry that leaves out the last value is shown in both kinds of dialog.
constexpr struct {
    const char* name;
    const char* caption;
    Field present;
    Field upgraded;
    // Null where the panel keeps no reference to the caption, as with KillChance.
    Field captionField;
    bool meleeOnly = false;
} ROWS[] = {
    {"DPS", "Damage per second", &P::DPS, &P::uDPS, &P::DPSText},
    {"Damage", "Bullet Damage", &P::Damage, &P::uDamage, &P::DamageText},
    {"Ammo", "Ammo", &P::Ammo, &P::uAmmo, &P::AmmoText},
    {"ShotSpeed", "Shoot speed", &P::ShotSpeed, &P::uShotSpeed, &P::ShotSpeedText},
    {"HitSpeed", "Hit speed", &P::HitSpeed, &P::uHitSpeed, &P::HitSpeedText, true},
    {"Capture", "Targets per hit", &P::Capture, &P::uCapture, &P::CaptureText, true},
    {"Range", "Range", &P::Range, &P::uRange, &P::RangeText, true},
    {"Accuracy", "Accuracy", &P::Accuracy, &P::uAccuracy, &P::AccuracyText},
    {"ReloadTime", "Reload Speed", &P::ReloadTime, &P::uReloadTime, &P::ReloadTimeText},
    {"CritDamage", "Crit damage", &P::CritDMG, &P::uCritDMG, &P::CritDMGText},
    {"CritChance", "Crit chance", &P::CritChance, &P::uCritChance, &P::CritChanceText},
    {"KillChance", "Kill chance", &P::KillChance, &P::uKillChance, nullptr},
    {"Penetration", "Penetration", &P::Penetration, &P::uPenetration, &P::PenetrationText},
    {"Pushing", "Pushing", &P::Pushing, &P::uPushing, &P::PushingText},
    {"Tiredness", "Attacks until tired", &P::Tiredness, &P::uTiredness, &P::TirednessText},
    {"Durability", "Durability", &P::Durability, &P::uDurability, &P::DurabilityText},
};

void Comparison(Object& parent, AmmoUpgradePanel& panel, bool withMelee) {
    auto& table = Column(parent, "Table", {.gap = 2});
    for (const auto& stat : ROWS) {
        // A skipped row assigns none of its fields, so without melee the HitSpeed, Capture and
        // Range texts keep whatever AmmoUpgradePanel starts them with. The ammunition dialog
        // therefore has 13 of the 16 rows.
        if (stat.meleeOnly && !withMelee) continue;
        auto& row = Row(table, stat.name, {.padding = {12, 0}, .gap = 10, .skin = skins::ROW});
        auto& caption = Label(row, "Caption", stat.caption, fonts::CAPTION, {.size = {FILL, FILL}});
        if (stat.captionField) panel.*stat.captionField = caption;
        panel.*stat.present = Label(row, "Now", "", fonts::VALUE, {.size = {80, FILL}});
        Picture(row, "Arrow", icons::ARROW_RIGHT, {.size = {20, 20}}).Color = palette::TEXT_DIM;
        panel.*stat.upgraded = Label(row, "Then", "", fonts::NAME, {.size = {80, FILL}});
    }
}

// Holds references only, so it can be passed as const and the panel and the column can still be
// changed through it.
struct UpgradeDialog {
    AmmoUpgradePanel& Panel;
    /// The column beside the table.
    Object& Offer;
};

UpgradeDialog OpenUpgradeDialog(Object& parent, std::string name, float titleSize, bool withMelee) {
    const Dialog dialog = OpenDialog(parent, std::move(name), DIALOG_SIZE);
    auto& panel = dialog.Root.Add<AmmoUpgradePanel>();
    panel.PanelTitle =
        Label(dialog.Heading, "Title", "", fonts::Aligned(fonts::Sized(fonts::HEADING, titleSize), anchors::LEFT));
    Comparison(dialog.Body, panel, withMelee);
    // The column is created after the table in the same body, which puts it second.
    return {panel, Column(dialog.Body, "Offer", {.size = {OFFER_WIDTH, FILL}, .gap = 8})};
}

/// Gives the label that says what is paid for.
Text& PayButton(const UpgradeDialog& dialog, std::string goods) {
    auto& label = Label(dialog.Offer, "Goods", std::move(goods), fonts::BODY, {.size = {FILL, 34}});
    auto& button = PriceButton(dialog.Offer, "Pay", "", {.size = {FILL, 76}});
    button.Image->Color = palette::AMBER;
    dialog.Panel.UpgradeButton = button;
    // The price is written into the button's own caption, which starts empty.
    dialog.Panel.UpgradeCost = CaptionOf(button);
    return label;
}

/// Any of the types shown can be previewed, but only the last is for sale: those before it are unlocked already.
void MarkOffer(const AmmoTypeRow& types, Text& goods) {
    for (std::size_t i = 0; i < types.size(); ++i) {
        Object& button = types[i]->GetObject();
        auto& tick = Picture(button, "Unlocked", icons::CHECK,
                             {.anchor = anchors::TOP_LEFT, .offset = {6, 6}, .size = {28, 28}, .floating = true});
        // The last type has no next one, so it never counts as unlocked.
        const auto next = i + 1 < types.size() ? types[i + 1] : nullptr;
        Follow(button, [type = types[i], next, tick = Ref(tick), goods = Ref(goods)] {
            // A type counts as unlocked when the button after it is active. With the first three
            // buttons active, the first two get a tick, and the third goes without and writes its
            // name into the goods label.
            const bool unlocked = next && next->GetObject().ActiveSelf();
            tick->SetEnabled(unlocked);
            if (!unlocked) goods->SetText("Unlock " + type->Name);
        });
    }
}

/// A gun's caption ends in a note of a fixed size, which is small print only beside larger letters. So the caption is
/// set large, in a line too low for it, and both shrink together.
void MakeRoomForNote(Text& caption) {
    caption.Style.size = 36;
    caption.GetObject().Get<Widget>()->Place.size.y = 24;
}

Text& Countdown(Object& parent, float height) {
    auto& well = Row(parent, "Clock", {.size = {FILL, height}, .gap = 10, .justify = 0.5f, .skin = skins::WELL});
    Picture(well, "Icon", icons::CLOCK, {.size = {34, 34}});
    return Label(well, "Time", "", fonts::Sized(fonts::NUMBER, 28));
}

/// Shows the item that the stats panel beneath shows.
void SameItem(Object& parent, const StatsPanel& stats) {
    // The source image is captured when the dialog is built, but its sprite is read on each call,
    // so the picture keeps up when the stats panel turns to another item.
    Follow(parent, [picture = Ref(Showcase(parent)), source = stats.ItemImage] { picture->Sprite = source->Sprite; });
}

UpgradeInfoCell& Notice(Object& grid, int id) {
    auto& card = Row(grid, fmt::format("Notice{}", id), {.padding = {12, 10}, .gap = 10, .skin = skins::CARD});
    auto& cell = card.Add<UpgradeInfoCell>();
    // The id is the cell's position in the grid, counted from 0.
    cell.Id = id;
    cell.Background = card.Get<Image>();
    cell.Image = FramedPicture(card, "Icon", {}, {.size = {64, FILL}});
    cell.InfoText = Label(card, "Text", "", fonts::NAME, {.size = {FILL, FILL}});
    // No field refers to the tick, so it is simply part of the card.
    Picture(card, "Done", icons::CHECK, {.size = {36, 36}});
    return cell;
}

} // namespace

// Stats is only read here; connecting the two panels is left to the caller, who gets the new panel
// back for that.
AmmoUpgradePanel& BuildLevelUpgradePanel(Object& parent, const StatsPanel& stats) {
    const UpgradeDialog dialog = OpenUpgradeDialog(parent, "LevelUpgrade", 26, true);
    SameItem(dialog.Offer, stats);
    PayButton(dialog, "Next level");
    // The DPS row is built in either kind of dialog, so DPSText is set by now.
    MakeRoomForNote(*dialog.Panel.DPSText);
    return dialog.Panel;
}

AmmoUpgradePanel& BuildAmmoUpgradePanel(Object& parent, StatsPanel& stats) {
    const UpgradeDialog dialog = OpenUpgradeDialog(parent, "AmmoUpgrade", 34, false);
    auto& panel = dialog.Panel;
    // The two panels refer to each other from here on.
    panel.StatsPanel = stats;
    stats.AmmoUpgradePanel = panel;
    panel.upgradeButtonInteractionSound = Sound::Load("ui/upgrade");
    panel.upgradeRejectButtonInteractSound = Sound::Load("ui/refuse");

    SameItem(dialog.Offer, stats);
    // Type 0 gets no button, so index 0 in this list is type 1. In the stats panel's own
    // AmmoSlots, by contrast, index and id agree.
    for (int id = 1; id < AMMO_TYPES; ++id) panel.AmmoSlots.emplace_back(CaliberButton(dialog.Offer, id));
    panel.UpgradeTime = Countdown(dialog.Offer, 52);
    // The slots must be complete by now, as each is paired with the one after it. The goods label
    // starts empty because those callbacks write it.
    MarkOffer(panel.AmmoSlots, PayButton(dialog, ""));
    return panel;
}

void BuildShortenUpgradePanel(Object& parent, StatsPanel& stats, float percent) {
    const Dialog dialog = OpenDialog(parent, "ShortenUpgrade", {700, 350});
    Label(dialog.Heading, "Title", "Upgrade under way", fonts::Sized(fonts::HEADING, 34));
    auto& icon = Showcase(Column(dialog.Body, "Item", {.size = {200, FILL}}));

    auto& column = Column(dialog.Body, "Offer", {.gap = 12});
    auto& name = Label(column, "Name", "", fonts::NUMBER, {.size = {FILL, FILL}});
    auto& time = Countdown(column, 60);
    // The same percent goes into the wording and into the panel, so the promise matches
    // ReduceTimePercent: 12.5 reads "Cut the wait by 12.5%". The button comes before the panel,
    // which takes it on construction.
    auto& reward = BuildRewardButton(column, "Shorten", fmt::format("Cut the wait by {}%", percent),
                                     Placement::BULLET_UPG_RW_PLACEMENT, {.size = {FILL, 80}});

    auto& panel = dialog.Root.Add<ADSPanel>(reward);
    panel.ReduceTimePercent = percent;
    panel.ItemIcon = icon;
    panel.ItemName = name;
    panel.TimeRemaining = time;
    // Nothing is returned, so this reference in the stats panel is the way to reach the dialog.
    stats.ADSPanel = panel;
}

UpgradeInfoPanel& BuildNoticePanel(Object& parent) {
    const Dialog dialog = OpenDialog(parent, "Notices", {760, FIT});
    Label(dialog.Heading, "Title", "Upgrades finished", fonts::Sized(fonts::HEADING, 34));
    SoundWhenShown(dialog.Root, "ui/upgrade_done");
    // Dialog and body both fit their height to the content.
    dialog.Body.Get<Widget>()->Place.size.y = FIT;
    // Three cells of 330 with two gaps of 8 would need 1006, more than the dialog's width of 760,
    // so there are at most two columns.
    auto& grid = Grid(dialog.Body, "Cells", {.gap = 8, .cell = {330, 88}});

    std::vector<Ref<UpgradeInfoCell>> cells;
    for (int id = 0; id < NOTICE_CELLS; ++id) cells.emplace_back(Notice(grid, id));
    // The cells are made first and handed over in id order, so the panel has its full list from
    // construction.
    return dialog.Root.Add<UpgradeInfoPanel>(std::move(cells));
}

} // namespace game::screens
