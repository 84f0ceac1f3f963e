#pragma once

#include "inventory/window/AmmoTypeSlot.h"
#include "scenes/ui/Kit.h"

// What the inventory's and the shop's screens have in common.

namespace game::screens {

inline constexpr int WEAPON_SLOTS = 3, CONSUMABLE_SLOTS = 3, GRENADE_SLOTS = 2;
/// The most that a gun has.
inline constexpr int AMMO_TYPES = 3;
inline constexpr float CALIBER_HEIGHT = 84;
inline constexpr int SHOP_PAGES = 6;
/// Of the column of the shop's tabs, where one column holds them.
inline constexpr float TABS_WIDTH = 124;
/// The buttons of a card, of an upright vending card and of an ammunition row, on a screen where a finger needs no
/// more.
inline constexpr float CARD_BUTTON_HEIGHT = 54, VENDING_BUTTON_HEIGHT = 56, AMMO_BUTTON_HEIGHT = 74;
/// The stats button beside the price or the equip button of an item's card.
inline constexpr float CARD_STATS_WIDTH = 76;

namespace fonts {
using namespace ui::fonts;
inline constexpr TextStyle CAPTION = Aligned(Tinted(Sized(BODY, 22), Color::Hex(0xc3ccd6)), anchors::LEFT);
inline constexpr TextStyle DESCRIPTION = Tinted(Sized(PARAGRAPH, 20), CAPTION.color);
inline constexpr TextStyle NAME = Aligned(BODY, anchors::LEFT);
inline constexpr TextStyle VALUE = Aligned(BODY, anchors::RIGHT);
} // namespace fonts

/// Of the safe area.
float ScreenWidth();
/// How many columns the shop's tabs stand in, each of the size of a tab, with a gap between them, and what all of them
/// take across.
int TabColumns();
Vec2 TabSize();
float TabGap();
float TabsWidth();
/// What the shop's window has beside its tabs, on the screen.
float ShelfWidth();
/// How much of that the stats panel takes while it is open.
float StatsWidth();
/// Such a picture, as of a rifle, is shown leaning.
bool IsLong(Sprite picture);

/// A column in the place that the inventory window, the shop and the wallet over them share.
Object& WindowFrame(Object& parent, const ui::Skin& skin = {});

struct Window {
    Object& Body;
    Button& Close;
    /// For one more button in the header, left of the wallet.
    Object& Corner;
};
/// How far the wallet over a full-size window stands from the right of its frame, beside its close button.
float WalletMargin();
/// A full-size window with a title. Its header leaves room for `WindowWallet`.
Window OpenWindow(Object& backdrop, const std::string& title);

struct Dialog {
    /// What is switched on to show it. It starts inactive.
    Object& Root;
    /// A row that ends in the close button.
    Object& Heading;
    Object& Body;
};
/// A panel that stands in the right of the shop's window, beside the cards. A tap outside it closes it too.
Dialog OpenSidePanel(Object& parent, std::string name);
/// A smaller window that leaves the wallet in view, and closes itself.
/// It grows on a screen that looks small with its header and with the rows of controls of these heights.
Dialog OpenDialog(Object& parent, std::string name, Vec2 size, std::vector<float> rowsOfControls = {});
void CloseOnClick(Button& button, Object& window);
void SoundOnClick(Button& button, std::string_view sound);
void SoundWhenShown(Object& object, std::string_view sound);

/// A picture that may change, as large as fits in `size`.
Image& FramedPicture(Object& parent, std::string name, const ui::Art& art, const ui::Layout& layout);
/// An item's picture in a pool of light, on a dark ground that fills `layout`.
Image& LitPicture(Object& parent, const ui::Art& art, Color light, const ui::Layout& layout = {});
/// Shows `art` in `parent` while `picture` has nothing to show.
void MarkWhenEmpty(Object& parent, Image& picture, const ui::Art& art, Vec2 size);
/// The count in a slot's corner.
Text& CornerCount(Object& slot, std::string name, std::string text, Color color = ui::palette::AMBER);
/// A green button whose caption is a verb or a price, with a coin before a price.
Button& PriceButton(Object& parent, std::string name, std::string caption, const ui::Layout& layout);
/// The carried weight against the allowance.
Text& WeightLabel(Object& parent, const ui::Layout& layout);
/// A button for the ammunition type `id`, with its icon beside or above its name.
AmmoTypeSlot& CaliberButton(Object& parent, int id, Flow flow = Flow::Row);

} // namespace game::screens
