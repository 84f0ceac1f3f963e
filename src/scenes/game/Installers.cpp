/*
 * Binds the services of the game scene to a container. The constructors only keep references to
 * widgets and scene objects, and `InstallBindings` turns them into factories or binds them as
 * finished instances. The two installers lean on each other: the shop needs `PlayerPresenter`,
 * that needs `InventoryPresenter`, and that needs the weapons and the armor manager which
 * `PlayerInstaller` binds. Both therefore have to be installed before one of these is resolved.
 */
#include "scenes/game/Installers.h"

#include "core/TimerManager.h"
#include "engine/physics/Body.h"
#include "engine/scene/Scenes.h"
#include "engine/ui/Controls.h"
#include "inventory/InventoryPresenter.h"
#include "inventory/quickbar/OuterInventory.h"
#include "inventory/shop/ShopModel.h"
#include "inventory/shop/ShopPresenter.h"
#include "inventory/shop/ShopView.h"
#include "inventory/vending/GrenadeVendingItem.h"
#include "inventory/vending/PMIVendingItem.h"
#include "inventory/window/ExchangeAmmoPanel.h"
#include "player/hud/PlayerStatsView.h"
#include "player/items/BaseItem.h"
#include "player/movement/AnimationOverrideManager.h"
#include "player/movement/PlayerAnimationView.h"
#include "player/movement/PlayerInputService.h"
#include "player/movement/PlayerMovementPresenter.h"
#include "player/vitals/PlayerModel.h"
#include "player/vitals/PlayerPresenter.h"
#include "player/weapons/WeaponController.h"
#include "world/loot/LootableItemCollisionZone.h"

namespace game {

// `ammoUpgradePanel` and `_weaponStatsPanel` have the same type, as do the two buttons, so the
// compiler won't notice a swap. The panel for levels goes into `_weaponStatsPanel`.
GameSceneInstaller::GameSceneInstaller(const InventoryScreens& screens)
    : _statsPanel(screens.Stats),
      _shopPanel(screens.ShopPanel),
      _upgradeInfoPanel(screens.Notices),
      ammoUpgradePanel(screens.AmmoUpgrade),
      _weaponStatsPanel(screens.LevelUpgrade),
      _shopButton(screens.ShopButton),
      _shopCloseButton(screens.ShopCloseButton),
      shopSFXSettings(screens.ShopSounds),
      _inventoryView(screens.Inventory),
      _outerInventory(screens.QuickBar),
      _exchangeAmmoPanel(screens.Exchange) {}

// The services are made when the installers are gone, so each factory takes a copy of its own.
void GameSceneInstaller::InstallBindings(Container& container) {
    // Bound as `Lazy`, so it is made when it is first asked for. `ShopPresenter` asks for it
    // below.
    container.Bind<TimerManager>([](Container&) { return MakeOwned<TimerManager>(); }, Container::Creation::Lazy);

    container.Bind<InventoryModel>([](Container&) { return MakeOwned<InventoryModel>(); });
    // The view is a component that stands in the scene already, so it is bound as it is. It is
    // dereferenced right here, which means that the inventory window must have been built.
    container.BindInstance(*_inventoryView);
    _grenadeVendingItems = Scenes::FindAll<GrenadeVendingItem>(true);
    pMIVendingItems = Scenes::FindAll<PMIVendingItem>(true);
    // `[*this]` copies the installer as it is at this line. Both vending lists have to be filled
    // before it, since later changes to the members would not reach this copy.
    container.Bind<InventoryPresenter>([*this](Container& c) {
        return MakeOwned<InventoryPresenter>(c.Resolve<InventoryModel>(), c.Resolve<InventoryView>(), *_outerInventory,
                                             c.Resolve<WeaponController>(), c.Resolve<AnimationOverrideManager>(),
                                             _grenadeVendingItems, pMIVendingItems);
    });

    _shopItems = Scenes::FindAll<BaseItem>(true);
    // An item that carries a collision zone for loot lies in the world and is not for sale. What
    // is left is the shop's stock, and the filter has to run before the next factory takes its
    // copy.
    std::erase_if(_shopItems,
                  [](const Ref<BaseItem>& item) { return bool(item->GetObject().Get<LootableItemCollisionZone>()); });
    container.Bind<ShopModel>([*this](Container&) { return MakeOwned<ShopModel>(_shopItems); });
    // The order of the arguments matters here too: the panel for ammunition comes before the one
    // for levels, and both have one type.
    container.Bind<ShopView>([*this](Container&) {
        return MakeOwned<ShopView>(_shopButton, _shopCloseButton, _statsPanel, _shopPanel, _upgradeInfoPanel,
                                   ammoUpgradePanel, _weaponStatsPanel, shopSFXSettings);
    });
    // `PlayerPresenter` comes from the other installer, so this factory can only run once that one
    // has added its bindings.
    container.Bind<ShopPresenter>([*this](Container& c) {
        return MakeOwned<ShopPresenter>(c.Resolve<ShopModel>(), c.Resolve<ShopView>(), c.Resolve<PlayerPresenter>(),
                                        *_exchangeAmmoPanel, c.Resolve<TimerManager>());
    });
}

// The walk buttons arrive as plain touch areas, taken from the `Hud` together with the widgets.
// `BuildHud` therefore has to come before this constructor.
PlayerInstaller::PlayerInstaller(const HeroParts& hero, const Hud& hud, WeaponController& weapons)
    : _playerStats(hero.Stats),
      _playerRigidbody(hero.Rigidbody),
      _animator(hero.Animator),
      _leftButtonTrigger(hud.WalkLeft),
      _rightButtonTrigger(hud.WalkRight),
      _playerUIContainer(hud.Widgets),
      _audioSource(hero.Voice),
      _weaponController(weapons),
      _animationOverrideManager(hero.Armors) {}

// Unlike the other installer it gathers nothing from the scene, so it can be const and the order
// of its bindings is free. The references are dereferenced when a service is made, except for the
// two instances, which are needed at once.
void PlayerInstaller::InstallBindings(Container& container) const {
    container.Bind<PlayerModel>([*this](Container&) { return MakeOwned<PlayerModel>(*_playerStats); });
    container.Bind<PlayerAnimationView>([*this](Container&) {
        // The view gets both the body and the object that carries it.
        return MakeOwned<PlayerAnimationView>(*_animator, _playerRigidbody->GetObject(), *_playerRigidbody);
    });
    container.Bind<PlayerStatsView>(
        [*this](Container&) { return MakeOwned<PlayerStatsView>(*_playerUIContainer, *_audioSource); });
    // Bound under the class and the interface. `PlayerMovementPresenter` asks for the interface,
    // so the source of input can be changed here alone.
    container.Bind<PlayerInputService, IPlayerInputService>([*this](Container&) {
        return MakeOwned<PlayerInputService>(*_leftButtonTrigger, *_rightButtonTrigger, *_playerStats);
    });
    container.Bind<PlayerMovementPresenter>([*this](Container& c) {
        return MakeOwned<PlayerMovementPresenter>(*_playerRigidbody, c.Resolve<PlayerAnimationView>(),
                                                  c.Resolve<PlayerStatsView>(), c.Resolve<PlayerModel>(),
                                                  c.Resolve<IPlayerInputService>());
    });
    // Needed by `PlayerPresenter` below and by `InventoryPresenter` in the other installer.
    container.BindInstance(*_animationOverrideManager);
    container.Bind<PlayerPresenter>([](Container& c) {
        return MakeOwned<PlayerPresenter>(c.Resolve<PlayerModel>(), c.Resolve<PlayerStatsView>(),
                                          c.Resolve<PlayerAnimationView>(), c.Resolve<InventoryPresenter>(),
                                          c.Resolve<AnimationOverrideManager>());
    });
    // Nothing in this installer resolves it. It is bound for `InventoryPresenter`.
    container.BindInstance(*_weaponController);
}

} // namespace game
