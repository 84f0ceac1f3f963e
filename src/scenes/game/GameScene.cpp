/*
 * Puts the game scene together from parts that other builders make, passing the results of one on
 * to the next. The order matters: the HUD needs the hero, the inventory screens need his object,
 * and arming him needs the weapons of those screens. The installers come last, since they bind
 * what has been built by then.
 */
#include "scenes/game/GameScene.h"

#include "engine/graphics/HeldPages.h"
#include "engine/scene/Scenes.h"
#include "inventory/quickbar/OuterInventory.h"
#include "player/buffs/PlayerBuffController.h"
#include "player/buffs/PlayerRespawnSettings.h"
#include "player/hud/PlayerUIContainer.h"
#include "player/vitals/PlayerCollisionZone.h"
#include "scenes/game/DebugPanel.h"
#include "scenes/game/Effects.h"
#include "scenes/game/Installers.h"
#include "scenes/ui/Kit.h"
#include "scenes/world/Tower.h"
#include "world/floors/CameraRig.h"

namespace game {

std::vector<std::string> FloorPictures() {
    return {"hero", "zombies", "props", "interface", "shop"};
}

void BuildGameScene(Container& container) {
    Scenes::Create("Pictures").Add<HeldPages>(FloorPictures());
    const HeroParts hero = BuildHero();
    const Hud hud = BuildHud(hero);
    // The zone is made with the hero, before there is a HUD, so its button can be tied to it no
    // earlier than here.
    hero.Zone->InteractButton = hud.Interact;
    const InventoryScreens screens = BuildInventoryScreens(*hero.Root);
    ui::HideBehind(hud.Widgets->GetObject(), *screens.ShopPanel);
    ArmHero(hero, *screens.Weapons);

    auto& buffs = Scenes::Create("PlayerBuffs").Add<PlayerBuffController>();
    buffs.buffUIController = hud.Buffs;
    buffs.weaponController = screens.Weapons;
    hero.Root->Add<PlayerRespawnSettings>().playerBuffController = buffs;

    BuildDebugPanel(buffs, *screens.PieceCountText);
    BuildHitEffects();
    // Where a room ends, the camera keeps the hero clear of the controls under the thumbs.
    BuildTower(*hero.Root).Covers = [thumbs = std::vector<Ref<Canvas>>{hud.Widgets->GetObject().Get<Canvas>(),
                                                                       screens.QuickBar->GetObject().Get<Canvas>()}] {
        // The boxes are worked out at each call, so they follow the controls as they grow or move.
        return ControlBoxes(thumbs);
    };

    GameSceneInstaller(screens).InstallBindings(container);
    PlayerInstaller(hero, hud, *screens.Weapons).InstallBindings(container);
}

} // namespace game
