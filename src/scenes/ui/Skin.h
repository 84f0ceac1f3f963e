/*
 * Names the colours, skins, icons and text styles that screens are built from, all as compile-time
 * constants. Skins and styles take their colours from the palette, so a change there reaches
 * whatever is built on it. Skins and icons hold sprite names, not sprites; loading happens when a
 * widget is made and the name becomes an Art. Tinted, Sized and Aligned return changed copies, so
 * variants can be derived without touching the shared constants.
 */
#pragma once

#include "core/Game.h"
#include "engine/ui/Text.h"

// The interface's colours, pieces and lettering. docs/skin.md describes the pieces.

namespace game::ui {

namespace palette {
// Shared with the code outside the interface through colors::INK, so a new value belongs there.
// Some names, such as CARD and CLOSE, also exist in `skins` or `icons`; keep the namespace in
// front of them, or they become ambiguous where both are opened.
inline constexpr Color INK = colors::INK;
// Used for the large lettering, the usual button, the slider's fill and the outline and progress
// bar of containers, so a change here shows in all of them.
inline constexpr Color AMBER = Color::Hex(0xffb02e);
inline constexpr Color PANEL = Color::Hex(0x28303b);
inline constexpr Color CARD = Color::Hex(0x36404d);
inline constexpr Color WELL = Color::Hex(0x0f1217);
inline constexpr Color STEEL = Color::Hex(0x9aa7b5);
// Light lettering for dark skins; captions on light skins use INK instead.
inline constexpr Color TEXT = Color::Hex(0xeee4c8);
inline constexpr Color TEXT_DIM = Color::Hex(0x93a0ad);
inline constexpr Color COIN = Color::Hex(0xffc53a);
inline constexpr Color HEALTH = Color::Hex(0xdc3a30);
inline constexpr Color ARMOR = Color::Hex(0x4a9bd8);
inline constexpr Color TIREDNESS = Color::Hex(0xa58be0);
inline constexpr Color HEAL = Color::Hex(0x5fd08a);
// Also the tint of BUTTON_GREEN, as STEEL is of BUTTON_STEEL and CLOSE of BUTTON_RED.
inline constexpr Color EQUIP = Color::Hex(0x85bd4d);
inline constexpr Color UNEQUIP = Color::Hex(0x3bc7cf);
inline constexpr Color CLOSE = Color::Hex(0xc9382e);
inline constexpr Color STAT_HIGHER = Color::Hex(0x7bc7f3);
inline constexpr Color CRITICAL = Color::Hex(0xff3b30);
inline constexpr Color MISS = Color::Hex(0xffe23d);
// Opaque as it stands. Backdrop takes it at 0.7 alpha by default, so the screen behind still shows
// through.
inline constexpr Color SHADE = Color::Hex(0x05040a);
} // namespace palette

/// A picture stretched behind a widget.
struct Skin {
    // Null means no skin: the builders then put in their default, or add no Image if they have
    // none. The pointer is not owned, so a name that is not a literal must outlive the Skin.
    const char* sprite = nullptr;
    // Becomes the Color of the Image made for the skin.
    Color tint;
    /// It is bright, so captions on it are in ink.
    bool light = false;

    // Keeps `light` as it was, so a tint that changes how bright the piece looks needs a Skin
    // written out in full.
    constexpr Skin Tinted(Color color) const { return {sprite, color, light}; }
};

namespace skins {
// A skin given by its sprite alone is not light, so TextButton writes on it in the colour of BODY.
inline constexpr Skin WINDOW{"ui/window"};
inline constexpr Skin PANEL{"ui/panel"};
inline constexpr Skin CARD{"ui/card"};
inline constexpr Skin WELL{"ui/well"};
inline constexpr Skin SLOT{"ui/slot"};
inline constexpr Skin SELECTION{"ui/selection"};
inline constexpr Skin TAB{"ui/tab"};
inline constexpr Skin ROW{"ui/row"};
inline constexpr Skin PROMPT{"ui/prompt"};
inline constexpr Skin SHOWCASE{"ui/showcase"};
inline constexpr Skin ROUND_BUTTON{"ui/round_button"};
inline constexpr Skin FIRE_BUTTON{"ui/fire_button"};
inline constexpr Skin BUFF_FRAME{"ui/buff_frame"};
inline constexpr Skin BAR_BACK{"ui/bar_back"};
inline constexpr Skin BAR_NOTCHES{"ui/bar_notches"};
inline constexpr Skin VIGNETTE{"ui/vignette"};
inline constexpr Skin TAB_SELECTED{.sprite = "ui/tab_selected", .light = true};
// TextButton's usual skin. Being light, it gets captions in INKED.
inline constexpr Skin BUTTON{"ui/button", palette::AMBER, true};
inline constexpr Skin BUTTON_GREEN = BUTTON.Tinted(palette::EQUIP);
inline constexpr Skin BUTTON_STEEL = BUTTON.Tinted(palette::STEEL);
// Written out, not made with Tinted, which would carry over `light` from BUTTON and put ink
// captions on the red.
inline constexpr Skin BUTTON_RED{"ui/button", palette::CLOSE};
// IconButton's usual skin.
inline constexpr Skin BUTTON_DARK{"ui/button_dark"};
/// White, to be tinted.
inline constexpr Skin PLAIN{"ui/white"};
inline constexpr Skin GLOW{"ui/card_glow"};
} // namespace skins

namespace icons {
// Plain names, which turn into an Art where a builder takes one. That conversion calls
// Sprite::Load, so it happens at each use and not at start-up.
inline constexpr const char* ARROW_DOWN = "ui/icons/arrow_down";
inline constexpr const char* ARROW_LEFT = "ui/icons/arrow_left";
inline constexpr const char* ARROW_RIGHT = "ui/icons/arrow_right";
inline constexpr const char* ARROW_UP = "ui/icons/arrow_up";
inline constexpr const char* BACKPACK = "ui/icons/backpack";
inline constexpr const char* BUG = "ui/icons/bug";
inline constexpr const char* CART = "ui/icons/cart";
inline constexpr const char* CHECK = "ui/icons/check";
inline constexpr const char* CLOCK = "ui/icons/clock";
inline constexpr const char* CLOSE = "ui/icons/close";
inline constexpr const char* COIN = "ui/icons/coin";
inline constexpr const char* EMPTY_AMMO = "ui/icons/empty_ammo";
inline constexpr const char* EMPTY_CONSUMABLE = "ui/icons/empty_consumable";
inline constexpr const char* EMPTY_GRENADE = "ui/icons/empty_grenade";
inline constexpr const char* EMPTY_WEAPON = "ui/icons/empty_weapon";
inline constexpr const char* FIST = "ui/icons/fist";
inline constexpr const char* HAMMER = "ui/icons/hammer";
inline constexpr const char* HAND = "ui/icons/hand";
inline constexpr const char* HEART = "ui/icons/heart";
inline constexpr const char* HOME = "ui/icons/home";
inline constexpr const char* KEYCARD = "ui/icons/keycard";
inline constexpr const char* LINK = "ui/icons/link";
inline constexpr const char* LOCK = "ui/icons/lock";
inline constexpr const char* PIECE = "ui/icons/piece";
inline constexpr const char* PLAY = "ui/icons/play";
inline constexpr const char* RELOAD = "ui/icons/reload";
inline constexpr const char* RETRY = "ui/icons/retry";
inline constexpr const char* SEARCH = "ui/icons/search";
inline constexpr const char* SHIELD = "ui/icons/shield";
inline constexpr const char* SKULL = "ui/icons/skull";
inline constexpr const char* STATS = "ui/icons/stats";
inline constexpr const char* SWAP = "ui/icons/swap";
inline constexpr const char* TAB_AMMO = "ui/icons/tab_ammo";
inline constexpr const char* TAB_ARMOR = "ui/icons/tab_armor";
inline constexpr const char* TAB_CRAFT = "ui/icons/tab_craft";
inline constexpr const char* TAB_GRENADES = "ui/icons/tab_grenades";
inline constexpr const char* TAB_MEDICINE = "ui/icons/tab_medicine";
inline constexpr const char* TAB_WEAPONS = "ui/icons/tab_weapons";
inline constexpr const char* TIREDNESS = "ui/icons/tiredness";
inline constexpr const char* UPGRADE = "ui/icons/upgrade";
inline constexpr const char* VIDEO = "ui/icons/video";
inline constexpr const char* WEIGHT = "ui/icons/weight";
inline constexpr const char* WRENCH = "ui/icons/wrench";
} // namespace icons

namespace fonts {
// Fields that a style does not name keep the defaults of TextStyle.
inline constexpr TextStyle BANNER{.size = 70, .color = palette::AMBER, .italic = true};
inline constexpr TextStyle TITLE{.size = 46, .color = palette::AMBER, .italic = true};
inline constexpr TextStyle HEADING{.size = 30, .color = palette::AMBER};
inline constexpr TextStyle NUMBER{.size = 30, .color = palette::TEXT};
// The style of a Label that is given none. TextButton also uses it, at INKED's size, for captions
// on skins that are not light.
inline constexpr TextStyle BODY{.size = 24, .color = palette::TEXT};
inline constexpr TextStyle SMALL{.size = 20, .color = palette::TEXT};
inline constexpr TextStyle NOTE{.size = 20, .color = palette::TEXT_DIM};
// Sets wrap, so Label makes it as wide as its parent and as high as the broken lines need.
inline constexpr TextStyle PARAGRAPH{.size = 22, .color = palette::TEXT, .align = anchors::TOP_LEFT, .wrap = true};
/// For bright skins.
inline constexpr TextStyle INKED{.size = 28, .color = palette::INK, .outline = false};

// The style comes in by value, so the constant passed stays as it is. Calls can be nested:
// Tinted(Sized(BODY, 28), palette::COIN) is 28 high and coin-coloured, while BODY stays 24.
constexpr TextStyle Tinted(TextStyle style, Color color) {
    style.color = color;
    return style;
}
constexpr TextStyle Sized(TextStyle style, float size) {
    style.size = size;
    return style;
}
// `align` places the text as PARAGRAPH does with anchors::TOP_LEFT.
constexpr TextStyle Aligned(TextStyle style, Vec2 align) {
    style.align = align;
    return style;
}
} // namespace fonts

} // namespace game::ui
