#pragma once

#include "player/vitals/PlayerStats.h"

namespace game {

class ArmorItem;
class InventoryPresenter;
class PlayerPresenter;
class WeaponItem;

/// The player's state, and what a hit does to him: to his armor, to the gear that the armor carries, and to his health.
class PlayerModel final : public Tracked {
public:
    explicit PlayerModel(PlayerStats& stats);

    Ref<PlayerStats> Stats;
    Event<float> OnHealthChanged;
    /// With the worn armor's durability.
    Event<float> OnArmorChanged;
    Event<const std::vector<Ref<WeaponItem>>&> OnWeaponsDropped;
    Event<> OnDied;
    bool CanMove = true;
    bool UseMeleeWeapon = false;
    bool Died = false;

    void StopMove(bool useMeleeWeapon);
    void ResumeMove(bool useMeleeWeapon);
    void StopRotate() { Stats->CanRotate = false; }
    void ResumeRotate() { Stats->CanRotate = true; }
    /// Alive, at full health and free to move. Raises nothing.
    void RefreshStats();
    void Heal(float amount);
    void SetHealth(int amount);

    /// Done when it returns, an armor break and all: what the save and the inventory hold is never half of one.
    void ReceiveDamage(float damage, Ref<PlayerPresenter> player, bool ignoreDiedState);

    // What the slots of a broken armor held leaves the inventory and the save at once, and falls to the ground in the
    // frames after.
    void DropEquipedWeapons(Ref<PlayerPresenter> player);
    void DropEquipedGrenades(Ref<PlayerPresenter> player);
    void DropEquipedPMI(Ref<PlayerPresenter> player);
    static void SpawnLootableItem(const Object& lootTemplate, InventoryPresenter& inventory, int count);

private:
    void BreakArmor(Ref<ArmorItem> armor, Ref<PlayerPresenter> player);

    bool _isBreakingArmor = false;
};

} // namespace game
