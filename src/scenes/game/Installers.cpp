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

void GameSceneInstaller::InstallBindings(Container& container) const {
    container.Bind<TimerManager>([](Container&) { return MakeOwned<TimerManager>(); }, Container::Creation::Lazy);

    const auto grenadeRows = Scenes::FindAll<GrenadeVendingItem>(true);
    const auto consumableRows = Scenes::FindAll<PMIVendingItem>(true);
    container.Bind<InventoryModel>([](Container&) { return MakeOwned<InventoryModel>(); });
    container.BindInstance(*Screens.Inventory);
    container.Bind<InventoryPresenter>([quickBar = Screens.QuickBar, grenadeRows, consumableRows](Container& c) {
        return MakeOwned<InventoryPresenter>(c.Resolve<InventoryModel>(), c.Resolve<InventoryView>(), *quickBar,
                                             c.Resolve<WeaponController>(), c.Resolve<AnimationOverrideManager>(),
                                             grenadeRows, consumableRows);
    });

    auto shopItems = Scenes::FindAll<BaseItem>(true);
    std::erase_if(shopItems,
                  [](const auto& item) { return bool(item->GetObject().template Get<LootableItemCollisionZone>()); });
    container.Bind<ShopModel>([shopItems](Container&) { return MakeOwned<ShopModel>(shopItems); });
    container.Bind<ShopView>([s = Screens](Container&) {
        return MakeOwned<ShopView>(s.ShopButton, s.ShopCloseButton, s.Stats, s.ShopPanel, s.Notices, s.AmmoUpgrade,
                                   s.LevelUpgrade, s.ShopSounds);
    });
    container.Bind<ShopPresenter>([exchange = Screens.Exchange](Container& c) {
        return MakeOwned<ShopPresenter>(c.Resolve<ShopModel>(), c.Resolve<ShopView>(), c.Resolve<PlayerPresenter>(),
                                        *exchange, c.Resolve<TimerManager>());
    });
}

void PlayerInstaller::InstallBindings(Container& container) const {
    container.Bind<PlayerModel>([hero = Player](Container&) { return MakeOwned<PlayerModel>(*hero.Stats); });
    container.Bind<PlayerAnimationView>([hero = Player](Container&) {
        return MakeOwned<PlayerAnimationView>(*hero.Animator, *hero.Root, *hero.Rigidbody);
    });
    container.Bind<PlayerStatsView>(
        [hero = Player, hud = Display](Container&) { return MakeOwned<PlayerStatsView>(*hud.Widgets, *hero.Voice); });
    container.Bind<PlayerInputService, IPlayerInputService>([hero = Player, hud = Display](Container&) {
        return MakeOwned<PlayerInputService>(*hud.WalkLeft, *hud.WalkRight, *hero.Stats);
    });
    container.Bind<PlayerMovementPresenter>([hero = Player](Container& c) {
        return MakeOwned<PlayerMovementPresenter>(*hero.Rigidbody, c.Resolve<PlayerAnimationView>(),
                                                  c.Resolve<PlayerStatsView>(), c.Resolve<PlayerModel>(),
                                                  c.Resolve<IPlayerInputService>());
    });
    container.BindInstance(*Player.Armors);
    container.Bind<PlayerPresenter>([](Container& c) {
        return MakeOwned<PlayerPresenter>(c.Resolve<PlayerModel>(), c.Resolve<PlayerStatsView>(),
                                          c.Resolve<PlayerAnimationView>(), c.Resolve<InventoryPresenter>(),
                                          c.Resolve<AnimationOverrideManager>());
    });
    container.BindInstance(*Weapons);
}

} // namespace game
