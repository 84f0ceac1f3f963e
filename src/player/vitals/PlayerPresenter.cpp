/*
 * Stands between the player's model and what shows and saves it. A hit goes to the model, whose
 * events come back to move the bars and to save health and durability. Death stops him, drains the
 * armor and erases the saved health; reviving restores the stats, then takes him out of the
 * zombies' reach for some seconds. Died ties these together: it must be set before HandleDie runs
 * and cleared before health is saved again.
 */
#include "player/vitals/PlayerPresenter.h"

#include "core/AdminCmds.h"
#include "core/SaveData.h"
#include "core/SaveKeys.h"
#include "core/TweenAnimationManager.h"
#include "engine/graphics/SpriteRenderer.h"
#include "engine/physics/Physics.h"
#include "inventory/InventoryPresenter.h"
#include "player/effects/HitEffectsManager.h"
#include "player/hud/PlayerStatsView.h"
#include "player/items/ArmorItem.h"
#include "player/movement/AnimationOverrideManager.h"
#include "player/movement/PlayerAnimationView.h"
#include "player/vitals/PlayerModel.h"

namespace game {

namespace {

constexpr Vec2 WOUND_OFFSET{0, 1.5f};
/// No armor outlasts its wearer.
constexpr float ARMOR_DRAINING_DAMAGE = 10'000'000;
constexpr int REVIVE_INVINCIBLE_SECONDS = 3;
constexpr float BLINK_INTERVAL = 0.2f;
constexpr float BLINK_ALPHA = 0.1f;

} // namespace

PlayerPresenter::PlayerPresenter(PlayerModel& model, PlayerStatsView& statsView, PlayerAnimationView& animationView,
                                 InventoryPresenter& inventory, game::AnimationOverrideManager& overrideManager)
    : Model(model),
      View(statsView),
      AnimationView(animationView),
      Inventory(inventory),
      AnimationOverrideManager(overrideManager),
      playerLayer(Physics::LayerNamed("Player")),
      enemyLayer(Physics::LayerNamed("Zombie/ZombieMain")),
      enemyAttackZoneLayer(Physics::LayerNamed("Zombie/ZombieAttackZone")) {
    // The bars get their first values by hand, because the events below come only with a change.
    View->SetBaseHealth(model.Stats->CurrentHealth, model.Stats->MaxHealth);
    View->SetBaseArmor(float(inventory.Model->GetCurrentArmorDefense()), float(inventory.Model->GetMaxArmorDefense()));
    model.OnHealthChanged.Subscribe(*this, &PlayerPresenter::HandleHealthChanged);
    model.OnArmorChanged.Subscribe(*this, &PlayerPresenter::UpdateArmorBarUI);
    model.OnDied.Subscribe(*this, &PlayerPresenter::HandleDie);
    View->OnRevivePlayer.Subscribe(*this, &PlayerPresenter::RevivePlayer);
    // Taken once, before any blink from here has touched the colour, so that it can be put back
    // afterwards.
    if (const auto sprite = View->GetPlayerSprite()) _spriteColor = sprite->Color;
}

void PlayerPresenter::ReceiveDamage(float damage) {
    Model->ReceiveDamage(damage, *this, false);
    View->PlayOneShotSound(Model->Stats->DamageSound, false);
    HitEffectsManager::Instance()->SpawnHitEffect(HitEffectType::Blood,
                                                  AnimationView->PlayerTransform->Position() + WOUND_OFFSET);
}

void PlayerPresenter::HandleHealthChanged(float currentHealth) {
    View->UpdateHealthBar(std::trunc(currentHealth), Model->Stats->MaxHealth);
    SaveHealth();
}

void PlayerPresenter::SaveHealth() const {
    // The killing hit raises OnHealthChanged before Died is set, so a 1 is saved here until
    // HandleDie removes the key. A living player with 0.4 health is also saved with 1, never 0.
    if (!Model->Died)
        SaveData::SaveInt(SaveKeys::PLAYER_HEALTH, std::max(1, ToInt(Model->Stats->CurrentHealth)), false);
}

void PlayerPresenter::UpdateArmorBarUI(float currentArmorDefense) {
    const int whole = BaseItem::WholeDurability(currentArmorDefense);
    View->UpdateArmorBar(float(whole), float(Inventory->Model->GetMaxArmorDefense()));
    if (const auto armor = Inventory->GetEquipedArmor())
        SaveData::SaveInt(armor->Name + SaveKeys::ITEM_DURABILITY, whole, false);
}

void PlayerPresenter::CheckDeath() {
    if (Model->Died || Model->Stats->CurrentHealth > 0) return;
    // Set first: HandleDie deals damage again, and with Died still false the model could raise
    // OnDied and bring HandleDie in a second time.
    Model->Died = true;
    HandleDie();
}

void PlayerPresenter::HandleDie() {
    // An attack that was triggered in this frame would pull him back to his feet.
    AnimationView->ResetAllTriggers();
    AnimationView->Animator->ResetTrigger("Attack");
    View->PlayDeathAnimation(AdminCmds::GetBloodSettings());
    lastUsedWeaponID = AnimationView->Animator->GetInteger("WeaponID");
    Model->Stats->MoveSpeed = 0;
    Model->Stats->DashStrength = 0;
    Model->StopRotate();

    // The true gets past the model's check for the dead. With an armor_resist of 1, a durability
    // of 500 is clamped to 0; armor other than the default then breaks and its gear falls.
    Model->ReceiveDamage(ARMOR_DRAINING_DAMAGE, *this, true);
    SaveData::RemoveKey(SaveKeys::PLAYER_HEALTH);
    View->DeathPanelSetActive(true).Forget();
    Physics::IgnoreLayerCollision(playerLayer, enemyAttackZoneLayer, true);
}

void PlayerPresenter::RevivePlayer() {
    Model->RefreshStats();
    // RefreshStats raises nothing, so the bar and the save are brought up to date here. It must
    // run first, as SaveHealth skips a dead player.
    HandleHealthChanged(Model->Stats->CurrentHealth);
    View->PlayReviveAnimation();
    // A throw puts the weapon back by itself.
    if (lastUsedWeaponID != PlayerAnimationView::THROWING) AnimationView->UpdateAnimationState(lastUsedWeaponID);
    SetInvinsible(REVIVE_INVINCIBLE_SECONDS).Forget();
}

Task<> PlayerPresenter::SetInvinsible(int delay) {
    _blinkingCts.Renew();
    const CancelSource source = CancelSource::Linked(_blinkingCts.Token(), AnimationOverrideManager->DestroyToken());
    const auto sprite = View->GetPlayerSprite();
    // Set up before contacts go off, so that an error or a cancelled wait still gives them back.
    // It also lifts the ignoring of attack zones that HandleDie began.
    const Finally end([this, &sprite] {
        SetZombieContacts(true);
        if (sprite) sprite->Color = _spriteColor;
    });
    try {
        SetZombieContacts(false);
        if (sprite) {
            sprite->Color = _spriteColor;
            TweenAnimationManager::BlinkSprite(sprite, BLINK_INTERVAL, float(delay), BLINK_ALPHA).Forget();
        }
        // A delay of 3 makes three waits of one second; 0 makes none, and contacts return at once.
        for (int second = 0; second < delay; ++second) co_await Delay(1, source.Token());
    } catch (const std::exception& failure) {
        Log::Error("Ошибка в SetInvinsible: {0}", failure.what());
    }
}

void PlayerPresenter::SetZombieContacts(bool meet) const {
    // The physics call asks what to ignore, the opposite of meet, hence the negation.
    Physics::IgnoreLayerCollision(playerLayer, enemyLayer, !meet);
    Physics::IgnoreLayerCollision(playerLayer, enemyAttackZoneLayer, !meet);
}

} // namespace game
