#pragma once

#include "core/Game.h"

namespace game {

class AnimationOverrideManager;
class InventoryPresenter;
class PlayerAnimationView;
class PlayerModel;
class PlayerStatsView;

/// The one way to harm the player. It keeps his bars and his saved health in step, and runs his death and his revival.
class PlayerPresenter final : public Tracked {
public:
    PlayerPresenter(PlayerModel& model, PlayerStatsView& statsView, PlayerAnimationView& animationView,
                    InventoryPresenter& inventory, game::AnimationOverrideManager& overrideManager);

    const Ref<PlayerModel> Model;
    const Ref<PlayerStatsView> View;
    const Ref<PlayerAnimationView> AnimationView;
    const Ref<InventoryPresenter> Inventory;
    const Ref<game::AnimationOverrideManager> AnimationOverrideManager;

    void ReceiveDamage(float damage);
    void HandleHealthChanged(float currentHealth);
    /// Shows and saves the worn armor's durability.
    void UpdateArmorBarUI(float currentArmorDefense);
    /// Stores the health of a living player, as at least 1.
    void SaveHealth() const;
    void HandleDie();
    /// Lets a living player die whose health has run out by other means than a hit.
    void CheckDeath();
    void RevivePlayer();
    /// Zombies cannot touch him for this many seconds.
    Task<> SetInvinsible(int delay);
    /// Whether zombies and their blows meet the player.
    void SetZombieContacts(bool meet) const;

private:
    const Layer playerLayer;
    const Layer enemyLayer;
    const Layer enemyAttackZoneLayer;
    CancelSource _blinkingCts;
    /// The hero's own, which the blinking of an invincibility ends on.
    Color _spriteColor = colors::WHITE;
    int lastUsedWeaponID = 0;
};

} // namespace game
