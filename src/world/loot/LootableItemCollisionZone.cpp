/*
 * Links the player's contact with a pick-up to its collection. Entering the trigger either
 * collects at once or puts the offer on the interaction button; leaving withdraws the offer. Both
 * need a shop, which comes from `Initialize` for dropped items and from the scene for placed ones.
 */
#include "world/loot/LootableItemCollisionZone.h"

#include "core/AdminCmds.h"
#include "core/InteractButton.h"
#include "engine/physics/Collider.h"
#include "engine/ui/Controls.h"
#include "engine/ui/Text.h"
#include "player/vitals/PlayerCollisionZone.h"
#include "world/loot/LootableItem.h"
#include "world/loot/SceneShop.h"

namespace game {

// `Initialize` and `Start` rely on this reference, so the item must be on the same object.
void LootableItemCollisionZone::Awake() {
    LootableItem = GetObject().Get<game::LootableItem>();
}

void LootableItemCollisionZone::OnEnable() {
    onTriggerEnter2D.Subscribe(*this, &LootableItemCollisionZone::PickUp);
    onTriggerExit2D.Subscribe(*this, &LootableItemCollisionZone::Close);
}

void LootableItemCollisionZone::Start() {
    if (!LootableItem) {
        Log::Error("<color=cyan>[LootableItemCollisionZone]</color>: {} - lootableItemObject is null!",
                   GetObject().Name);
        GetObject().SetActive(false);
    } else if (LootableItem->WorldObject) {
        Shop = SceneShop();
    }
}

void LootableItemCollisionZone::OnDisable() {
    onTriggerEnter2D.Unsubscribe(*this);
    onTriggerExit2D.Unsubscribe(*this);
}

// The count goes through the virtual `SetCount`, so a kind such as grenades can keep its own
// number.
void LootableItemCollisionZone::Initialize(const Ref<ShopPresenter>& shop, int count) {
    Shop = shop ? shop : SceneShop();
    if (LootableItem) LootableItem->SetCount(count);
}

void LootableItemCollisionZone::PickUp(Collider& collision) {
    const auto zone = collision.GetObject().Get<PlayerCollisionZone>();
    if (!zone) return;
    // Stored before the shop is checked, because `WithdrawAndDestroy` later reaches the button
    // through it.
    player = zone;
    if (!Shop) {
        Log::Info("Отсутствует инициализация объекта, установите WorldObject по умолчанию = true");
        return;
    }
    if (!equipPopupEnable) {
        Collect().Forget();
        return;
    }

    // The callback holds `this`, so the offer must be withdrawn before the pick-up goes: `Close`
    // does so on leaving, `WithdrawAndDestroy` on collection.
    player->InteractButton->EnableForObject(
        GetObject(), [this] { Collect().Forget(); }, "Press to equip " + LootableItem->Name);
    if (!equipItemName) return;
    equipItemName->GetObject().SetActive(true);
    equipItemName->SetText(LootableItem->GetName(false));
}

Task<> LootableItemCollisionZone::Collect() {
    // The count is read when collection starts, not when the offer is made, so changes in between
    // are respected.
    co_await LootableItem->CollectAsync(Shop, LootableItem->Count, _collectSource);
    if (_interactSound) AdminCmds::PlayOneShotSound(_interactSound, true);
}

// Uses the zone that is leaving, not the stored `player`. Other colliders do not end the offer.
void LootableItemCollisionZone::Close(Collider& collision) {
    const auto zone = collision.GetObject().Get<PlayerCollisionZone>();
    if (!zone) return;
    zone->InteractButton->DisableForObject(GetObject());
    if (equipItemName) equipItemName->GetObject().SetActive(false);
    if (!equipPopupButton) return;
    equipPopupButton->GetObject().SetActive(false);
    equipPopupButton->OnClick.Clear();
}

} // namespace game
