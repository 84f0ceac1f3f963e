#pragma once

#include "inventory/shop/ShopAudioSettings.h"

namespace game {

class AmmoUpgradePanel;
class ExchangeAmmoPanel;
class InventoryView;
class OuterInventory;
class StatsPanel;
class UpgradeInfoPanel;
class WeaponController;

/// What the installers and the rest of the game scene need of the inventory's and the shop's screens.
struct InventoryScreens {
    Ref<OuterInventory> QuickBar;
    /// On the fire control. It has its `Controls`, and nothing yet of the hero.
    Ref<WeaponController> Weapons;
    /// The spare parts in the wallet.
    Ref<Text> PieceCountText;
    Ref<InventoryView> Inventory;

    Ref<Button> ShopButton;
    Ref<Button> ShopCloseButton;
    Ref<Object> ShopPanel;
    Ref<StatsPanel> Stats;
    Ref<AmmoUpgradePanel> LevelUpgrade;
    Ref<AmmoUpgradePanel> AmmoUpgrade;
    Ref<UpgradeInfoPanel> Notices;
    Ref<ExchangeAmmoPanel> Exchange;
    ShopAudioSettings ShopSounds;
};

/// Adds the quick bar, the wallet, the inventory window and the shop, with all its items and vending rows, to the scene
/// being built. Dropped gear lands at `hero`.
InventoryScreens BuildInventoryScreens(Object& hero);

/// How much of the bottom edge the quick bar takes from the right, with all its slots open, on the screen as it is now.
float QuickBarWidth();
/// What the backpack in the top right corner takes from the right of the screen, with a gap.
float BackpackWidth();

} // namespace game
