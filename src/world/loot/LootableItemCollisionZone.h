#pragma once

#include "core/CollisionZone.h"
#include "engine/audio/Sound.h"

namespace game {

class LootableItem;
class PlayerCollisionZone;
class ShopPresenter;

/// Collects the pick-up on its object when the player touches it, or offers it on the interaction button.
class LootableItemCollisionZone final : public CollisionZone {
public:
    explicit LootableItemCollisionZone(Sound interactSound = {}) : _interactSound(interactSound) {}

    /// Offers it instead of collecting it at once.
    bool equipPopupEnable = false;
    /// This and the label may be unset, and have objects of their own.
    Ref<Button> equipPopupButton;
    Ref<Text> equipItemName;

    /// Set once it has awoken, so not in a template.
    Ref<game::LootableItem> LootableItem;
    Ref<ShopPresenter> Shop;
    /// Of the last contact.
    Ref<PlayerCollisionZone> player;

    /// To be called on every pick-up that is dropped. Without a shop it takes the scene's.
    void Initialize(const Ref<ShopPresenter>& shop, int count);
    Task<> Collect();

private:
    void Awake() override;
    void OnEnable() override;
    void Start() override;
    void OnDisable() override;

    void PickUp(Collider& collision);
    void Close(Collider& collision);

    CancelSource _collectSource;
    Sound _interactSound;
};

} // namespace game
