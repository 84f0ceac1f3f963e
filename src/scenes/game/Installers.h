#pragma once

#include "engine/scene/Container.h"
#include "scenes/game/Hud.h"
#include "scenes/inventory/InventoryScreens.h"

// The game scene's services. Each installer needs some of the other's, so both go into one container.

namespace game {

class BaseItem;
class GrenadeVendingItem;
class PMIVendingItem;

/// The timers, the inventory and the shop. The scene's items and vending rows have to be built already.
class GameSceneInstaller {
public:
    explicit GameSceneInstaller(const InventoryScreens& screens);

    void InstallBindings(Container& container);

private:
    Ref<StatsPanel> _statsPanel;
    Ref<Object> _shopPanel;
    Ref<UpgradeInfoPanel> _upgradeInfoPanel;
    Ref<AmmoUpgradePanel> ammoUpgradePanel;
    Ref<AmmoUpgradePanel> _weaponStatsPanel;
    Ref<Button> _shopButton;
    Ref<Button> _shopCloseButton;
    ShopAudioSettings shopSFXSettings;
    Ref<InventoryView> _inventoryView;
    Ref<OuterInventory> _outerInventory;
    Ref<ExchangeAmmoPanel> _exchangeAmmoPanel;

    std::vector<Ref<BaseItem>> _shopItems;
    std::vector<Ref<GrenadeVendingItem>> _grenadeVendingItems;
    std::vector<Ref<PMIVendingItem>> pMIVendingItems;
};

/// The player's model, views and presenters.
class PlayerInstaller {
public:
    PlayerInstaller(const HeroParts& hero, const Hud& hud, WeaponController& weapons);

    void InstallBindings(Container& container) const;

private:
    Ref<PlayerStats> _playerStats;
    Ref<Body> _playerRigidbody;
    Ref<Animator> _animator;
    Ref<TouchArea> _leftButtonTrigger;
    Ref<TouchArea> _rightButtonTrigger;
    Ref<PlayerUIContainer> _playerUIContainer;
    Ref<AudioSource> _audioSource;
    Ref<WeaponController> _weaponController;
    Ref<AnimationOverrideManager> _animationOverrideManager;
};

} // namespace game
