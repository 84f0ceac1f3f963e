/*
 * Builds the dialog in which rounds move between the stock and what the hero carries. Two rows of
 * one make, one for each direction, are laid out by `TransferRow`, which returns the parts that
 * change. `BuildExchangePanel` adds the weight below them and hands everything to an
 * `ExchangeAmmoPanel` on the dialog's root, which is given back to the caller.
 */
#include "inventory/window/ExchangeAmmoPanel.h"
#include "scenes/inventory/Builders.h"

namespace game::screens {

using namespace ui;

namespace {

/// One direction in which rounds move.
struct Transfer {
    // These refer to components that the row's objects own, so a `Transfer` is only good for
    // passing them on while the dialog is built.
    Image& Icon;
    Text& Amount;
    Slider& Choice;
    Button& Confirm;
};

// `skin` colors only the confirm button, and the row itself is always a card. The picture starts
// empty and the amount as "0/0", both to be filled in through the returned parts.
Transfer TransferRow(Object& parent, const std::string& name, std::string caption, std::string verb, const Skin& skin) {
    auto& row = Row(parent, name, {.padding = {14, 12}, .gap = 20, .skin = skins::CARD});
    auto& icon = FramedPicture(row, "Icon", {}, {.size = {96, 96}, .padding = 10, .skin = skins::SLOT});

    auto& middle = Column(row, "Choice", {.gap = 6, .justify = 0.5f});
    auto& heading = Row(middle, "Heading", {.size = {FILL, 36}});
    Label(heading, "Caption", std::move(caption), fonts::Sized(fonts::CAPTION, 24), {.size = {FILL, FILL}});
    auto& amount = Label(heading, "Amount", "0/0", fonts::NUMBER);
    auto& slider = DragSlider(middle, "Slider");
    // Rounds cannot be split, so the slider stops at whole numbers only.
    slider.WholeNumbers = true;

    // A slider a fingertip high leaves its caption too little room on a short screen, unless both are packed tighter.
    Follow(row, [row = row.Get<Widget>(), middle = middle.Get<Widget>()] {
        // On a small screen the padding gives back 2 * 8 = 16 pixels and the gap 4, so 20 for each
        // row. The larger values repeat those set above and have to change with them.
        const bool small = ScreenLooksSmall();
        row->Arrangement.padding.Top = row->Arrangement.padding.Bottom = small ? 4 : 12;
        middle->Arrangement.gap = small ? 2 : 6;
    });

    auto& button = TextButton(row, "Confirm", std::move(verb), {.size = {160, 76}, .skin = skin});
    SoundOnClick(button, "ui/ammo_move");
    return {icon, amount, slider, button};
}

} // namespace

ExchangeAmmoPanel& BuildExchangePanel(Object& parent) {
    // The last argument names a slider's height twice, once for each row.
    const Dialog dialog = OpenDialog(parent, "Exchange", {860, 490}, {SLIDER_HEIGHT, SLIDER_HEIGHT});
    Label(dialog.Heading, "Title", "Carried ammunition", fonts::Sized(fonts::HEADING, 34));
    auto& column = Column(dialog.Body, "Transfers", {.gap = 10});
    const Transfer take = TransferRow(column, "Take", "From your stock", "Carry", skins::BUTTON_GREEN);
    const Transfer leave =
        TransferRow(column, "Leave", "From what you carry", "Put back", skins::BUTTON.Tinted(palette::UNEQUIP));

    Text& weight = WeightLabel(column, {.size = {FILL, 76}});
    // Three children make two gaps, so this saves another 8 pixels on a small screen.
    Follow(column, [column = column.Get<Widget>()] { column->Arrangement.gap = ScreenLooksSmall() ? 6 : 10; });

    // "Take" is the equipping side and "Leave" the unequipping one. The parts of both have equal
    // types, so a mix-up would compile.
    auto& panel = dialog.Root.Add<ExchangeAmmoPanel>(ExchangeAmmoPanel::Parts{.equipSlider = take.Choice,
                                                                              .unequipSlider = leave.Choice,
                                                                              .equipButton = take.Confirm,
                                                                              .unequipButton = leave.Confirm,
                                                                              .equipAmmoText = take.Amount,
                                                                              .unequipAmmoText = leave.Amount,
                                                                              .occupiedAmmoCountText = weight});
    // The same order as above: the icon for taking first, then the one for leaving.
    panel.AmmoIcons = {take.Icon, leave.Icon};
    return panel;
}

} // namespace game::screens
