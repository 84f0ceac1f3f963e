#include "player/vitals/PlayerModel.h"

#include "core/SaveData.h"
#include "core/SaveKeys.h"
#include "inventory/InventoryPresenter.h"
#include "player/hud/PlayerStatsView.h"
#include "player/items/ArmorItem.h"
#include "player/movement/AnimationOverrideManager.h"
#include "player/vitals/PlayerPresenter.h"

namespace game {

namespace {

constexpr float MAX_ARMOR_DURABILITY = 10'000'000;

bool IsCraftedArmor(const std::string& name) {
    return name == "ShitnstickArmor" || name == "CrateArmor" || name == "WoodenArmor";
}

} // namespace

PlayerModel::PlayerModel(PlayerStats& stats) : Stats(stats) {
    stats.BaseSpeed = stats.MoveSpeed;
    stats.BaseDashStrength = stats.DashStrength;
}

void PlayerModel::StopMove(bool useMeleeWeapon) {
    CanMove = false;
    UseMeleeWeapon = useMeleeWeapon;
}

void PlayerModel::ResumeMove(bool useMeleeWeapon) {
    CanMove = true;
    UseMeleeWeapon = useMeleeWeapon;
}

void PlayerModel::RefreshStats() {
    Died = false;
    CanMove = true;
    Stats->CurrentHealth = Stats->MaxHealth;
    Stats->CanRotate = true;
    Stats->MoveSpeed = Stats->BaseSpeed;
    Stats->DashStrength = Stats->BaseDashStrength;
}

void PlayerModel::Heal(float amount) {
    if (amount <= 0) return;
    Stats->CurrentHealth = std::min(Stats->MaxHealth, Stats->CurrentHealth + amount);
    OnHealthChanged.Raise(Stats->CurrentHealth);
}

void PlayerModel::SetHealth(int amount) {
    if (amount < 0) return;
    Stats->CurrentHealth = std::min(Stats->MaxHealth, float(amount));
    OnHealthChanged.Raise(Stats->CurrentHealth);
}

void PlayerModel::ReceiveDamage(float damage, Ref<PlayerPresenter> player, bool ignoreDiedState) {
    if (Died && !ignoreDiedState) return;
    if (damage <= 0) {
        Log::Error("You took <color=red>{0}</color> damage. Fix this ;)", damage);
        return;
    }

    float loss = damage;
    if (const auto armor = player->Inventory->GetEquipedArmor()) {
        loss *= armor->ItemStats->health_resist;
        const float wear = armor->ItemStats->armor_resist * damage;
        armor->CurrentDurability = std::clamp(armor->CurrentDurability - wear, 0.0f, MAX_ARMOR_DURABILITY);
        OnArmorChanged.Raise(armor->CurrentDurability);
        if (armor->CurrentDurability <= 0 && !armor->IsDefault()) {
            BreakArmor(armor, player);
            if (Died) return;
        }
    }

    Stats->CurrentHealth = std::max(0.0f, Stats->CurrentHealth - loss);
    OnHealthChanged.Raise(Stats->CurrentHealth);
    if (Stats->CurrentHealth <= 0 && !Died) {
        Died = true;
        OnDied.Raise();
    }
}

// All of it in the frame of the hit, whose end saves it: a restart, however soon it comes, finds the jersey worn and
// the gear that it has no slot for gone, as it does long after. Only the pick-ups wait. A hit that follows in the same
// frame, the death's own among them, falls on the jersey.
void PlayerModel::BreakArmor(Ref<ArmorItem> armor, Ref<PlayerPresenter> player) {
    // Saved as well: the last hit saved 0, at which the shop would offer it from the next floor on.
    armor->ResetDurability();
    // A hit that comes while the break is under way, through what it sets off, must not break it a second time.
    if (std::exchange(_isBreakingArmor, true)) return;
    const Finally done([this] { _isBreakingArmor = false; });
    const bool crafted = IsCraftedArmor(armor->Name);
    SaveData::RemoveKey(armor->Name + SaveKeys::EQUIPED_ITEM);
    SaveData::RemoveKey(armor->Name + (crafted ? SaveKeys::CRAFTED_ITEM : SaveKeys::BUYED_ITEM));
    if (crafted) armor->GetObject().SetActive(false);

    const auto defaultArmor = player->Inventory->GetDefaultArmor();
    auto& inventory = *player->Inventory;
    inventory.UnequipItemInSlot(armor, true);
    inventory.RemoveItem(armor);
    inventory.EquipArmor(defaultArmor);
    player->AnimationOverrideManager->ChangeAnimationSet(defaultArmor->Name);
    player->View->UpdateArmorBar(defaultArmor->CurrentDurability, float(defaultArmor->ItemStats->defense));

    DropEquipedWeapons(player);
    DropEquipedGrenades(player);
    DropEquipedPMI(player);
}

} // namespace game
