/*
 * Pays for a locked door or portal from the player's inventory, or draws his eye to the keycard
 * picture on his HUD when he has nothing to pay with.
 */
#include "world/portals/Interaction.h"

#include "core/TweenAnimationManager.h"
#include "inventory/InventoryPresenter.h"
#include "player/hud/PlayerStatsView.h"
#include "player/vitals/PlayerCollisionZone.h"
#include "player/vitals/PlayerPresenter.h"

namespace game {

bool SpendKeycard(const PlayerCollisionZone& player) {
    InventoryPresenter& inventory = *player.Presenter->Inventory;
    // Checking before removing means that a false result leaves the inventory as it was.
    if (inventory.ContainsKey()) {
        inventory.RemoveKey();
        return true;
    }
    Image& keycard = *player.Presenter->View->GetKeycardImage();
    TweenAnimationManager::PulseImage(keycard, {1.2f, 1.2f});
    TweenAnimationManager::RecolorImage(keycard, colors::RED);
    return false;
}

} // namespace game
