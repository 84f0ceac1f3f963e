#pragma once

#include "engine/base/Data.h"
#include "scenes/inventory/InventoryScreens.h"
#include "scenes/inventory/Pieces.h"

// The screens that `BuildInventoryScreens` puts together. Each fills in its share of `screens`; `data` is the shop's
// file.

namespace game {
class BaseItem;
class DefaultItem;
class ScrollViewController;
class VendingItem;
struct ItemListing;
} // namespace game

namespace game::screens {

/// What empty slots hold. Both are among the shop's items.
struct Placeholders {
    Ref<DefaultItem> Nothing;
    Ref<BaseItem> Jersey;
};

struct Wallet {
    Ref<Text> Coins;
    Ref<Text> Pieces;
};

/// What stands in the top right corner during play.
struct Corner {
    screens::Wallet Wallet;
    Ref<Button> Backpack;
};

Placeholders BuildShop(InventoryScreens& screens, const Data& data);
Corner BuildQuickBar(InventoryScreens& screens, const Placeholders& placeholders, const Data& data);
void BuildInventoryWindow(InventoryScreens& screens, const Placeholders& placeholders, const Corner& corner);

Wallet BuildWallet(Object& parent, const ui::Layout& layout);

// The shop's pages.
void AddWeaponCards(Object& page);
/// Gives the jersey.
BaseItem& AddArmorCards(Object& page);
/// It has no card, only the hidden buttons that the shop expects of every item.
DefaultItem& AddPlaceholderItem(Object& parent);
void AddAmmunitionRows(Object& page);
void AddGrenadeRows(Object& page);
void AddConsumableRows(Object& page);
ScrollView& BuildCraftPage(Object& parent, const Data& recipes);

// The shop's dialogs, from the bottom up.
StatsPanel& BuildStatsPanel(Object& parent, ScrollViewController& pages);
AmmoUpgradePanel& BuildLevelUpgradePanel(Object& parent, const StatsPanel& stats);
AmmoUpgradePanel& BuildAmmoUpgradePanel(Object& parent, StatsPanel& stats);
void BuildShortenUpgradePanel(Object& parent, StatsPanel& stats, float percent);
ExchangeAmmoPanel& BuildExchangePanel(Object& parent);
UpgradeInfoPanel& BuildNoticePanel(Object& parent);

/// A picture on the lit grid on which the dialogs show their item.
Image& Showcase(Object& parent);

} // namespace game::screens
