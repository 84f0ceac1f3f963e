#pragma once

// What lies over what. Higher is nearer.

/// In the world. The pictures of rooms have theirs in `data/places/themes.json`, and a zombie's follows from where it
/// stands on the floor, between `SHADOW` and 0.
namespace game::orders {
inline constexpr int CONTAINER = -46;
inline constexpr int SHADOW = -44;
/// Behind the hero, whose gun hides the first stretch of a bullet's flight.
inline constexpr int BULLET = 9;
inline constexpr int HERO = 10;
inline constexpr int GRENADE = 11;
inline constexpr int PICKUP = 11;
/// In front of the doors' posts too.
inline constexpr int EFFECT = 15;
inline constexpr int PROMPT = 30;
inline constexpr int FLOATING_TEXT = 31;
} // namespace game::orders

/// On the screen, over all of the world.
namespace game::canvases {
inline constexpr int VIGNETTE = 0;
inline constexpr int VERSION = 5;
inline constexpr int MENU = 10;
inline constexpr int HUD = 10;
inline constexpr int QUICK_BAR = 11;
inline constexpr int SHOP = 20;
inline constexpr int INVENTORY = 25;
inline constexpr int DIALOGS = 30;
inline constexpr int WALLET = 35;
inline constexpr int DEATH = 40;
inline constexpr int FADE = 50;
inline constexpr int DEBUG_PANEL = 60;
inline constexpr int SAVE_NOTICE = 90;
inline constexpr int ADVERTISEMENT = 100;
} // namespace game::canvases
