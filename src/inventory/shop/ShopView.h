#pragma once

#include "inventory/shop/ShopAudioSettings.h"

namespace game {

class AmmoUpgradePanel;
class BaseItem;
class InventoryPresenter;
class StatsPanel;
class UpgradeInfoPanel;
class WeaponItem;

/// Opens and closes the shop's panels, labels its cards and fills the stats panel.
///
/// All the panels, and the shop button, start inactive. This wires the shop's open and close buttons; the buttons that
/// close the other panels, by deactivating their objects, are the scene's.
class ShopView : public Tracked {
public:
    ShopView(Ref<Button> shopButton, Ref<Button> shopCloseButton, Ref<StatsPanel> statsPanel, Ref<Object> shopPanel,
             Ref<UpgradeInfoPanel> upgradePanel, Ref<AmmoUpgradePanel> ammoUpgradePanel,
             Ref<AmmoUpgradePanel> weaponUpgradePanel, game::ShopAudioSettings audioSettings);

    /// By the shop's own button, before the panel shows.
    Event<> OnShopOpened;
    Event<> OnShopClosed;
    /// The stats panel has been filled for this weapon or armor.
    Event<Ref<BaseItem>> OnStatsShown;

    const game::ShopAudioSettings ShopAudioSettings;

    StatsPanel& GetStatsPanel() const { return *_statsPanel; }
    AmmoUpgradePanel& GetWeaponUpgradePanel() const { return *_weaponUpgradePanel; }

    void ShopButtonSetActive(bool active);
    void ShopPanelSetActive(bool active);
    void StatsPanelSetActive(bool active);
    void UpgradeInfoPanelSetActive(bool active);
    bool ShopPanelIsActive() const { return _shopPanel && _shopPanel->ActiveInHierarchy(); }
    void OpenStatsPanel() { StatsPanelSetActive(true); }
    void OpenWeaponStatsPanel();

    /// Fills the item's card.
    void UpdateItemStats(Ref<BaseItem> item, InventoryPresenter& inventory);
    void UpdateActionButton(Ref<BaseItem> item, InventoryPresenter& inventory, float price);

    void UpdateStatsPanel(Ref<BaseItem> item, InventoryPresenter& inventory);
    void UpdateTexts(Ref<BaseItem> item, bool isRanged);
    void UpdateButtons(Ref<BaseItem> item, bool isRanged, InventoryPresenter& inventory);
    void UpdateAmmoTypes(Ref<WeaponItem> weapon, InventoryPresenter& inventory);
    void UpdateGunPanelRect(Vec2 anchoredPosition, Vec2 sizeDelta);

    /// Fills the preview of the item's next level.
    void UpdateWeaponStatsPanel(Ref<BaseItem> item, InventoryPresenter& inventory);
    /// Unlocks the ammunition type that the weapon's finished upgrade was for.
    void AmmoUpgradePanelEndTimer(Ref<WeaponItem> weapon);

private:
    Ref<StatsPanel> _statsPanel;
    Ref<UpgradeInfoPanel> _upgradePanel;
    Ref<AmmoUpgradePanel> _ammoUpgradePanel;
    Ref<AmmoUpgradePanel> _weaponUpgradePanel;
    Ref<Button> _shopButton;
    Ref<Button> _shopCloseButton;
    Ref<Object> _shopPanel;
};

} // namespace game
