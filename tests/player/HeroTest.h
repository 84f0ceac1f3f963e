/*
 * Writes the hero's belongings into saved keys, then gives tests a grip on the live hero, weapon
 * and zombies. What he wears and carries is keyed before the game starts, as the start reads it;
 * weapon and zombie figures are set on live objects afterwards. The accessors look their object up
 * on each call and keep no reference, so they can be used again after a scene reload.
 */
#pragma once

#include "engine/base/Random.h"
#include "inventory/InventoryPresenter.h"
#include "player/buffs/PlayerBuffController.h"
#include "player/hud/PlayerStatsView.h"
#include "player/items/ArmorItem.h"
#include "player/items/WeaponItem.h"
#include "player/vitals/PlayerModel.h"
#include "player/vitals/PlayerPresenter.h"
#include "player/weapons/BulletModel.h"
#include "player/weapons/WeaponController.h"
#include "scenes/templates/Items.h"
#include "support/GameTest.h"
#include "world/zombies/EnemyPresenter.h"

namespace game {

/// The hero in the shop room of the real game. Tests put in their own figures, so that tuning the data leaves them be.
class HeroTest : public GameTest {
protected:
    struct Dummy {
        float distance = 4;
        float health = 1000;
        float resistance = 0;
        float density = 1;
    };

    // Both keys hold the item's own name, whereas CarryStack puts a count under the same two
    // suffixes.
    void Wear(const std::string& armor) {
        SetKey(armor + "Buyed", armor);
        SetKey(armor + "Equiped", armor);
    }

    void Carry(const std::string& weapon, int slot = 0) {
        Wear(weapon);
        SetKey(std::to_string(slot) + "SavedInventorySlot", weapon);
    }

    // The clip is saved under the gun's name but the carried rounds under their own, so two guns
    // fed by the same rounds share one carried count, and the later call sets it.
    void CarryGun(const std::string& gun, const std::string& rounds, int inClip, int carried, int slot = 0) {
        Carry(gun, slot);
        SetKey(gun + "BulletName", rounds);
        SetKey(gun + "BulletCount", inClip);
        SetKey(rounds + "InventoryEquipedBulletCount", carried);
    }

    void CarryStack(const std::string& name, int count) {
        SetKey(name + "Buyed", count);
        SetKey(name + "Equiped", count);
    }

    static PlayerPresenter& Player() { return Resolve<PlayerPresenter>(); }
    static PlayerStats& Stats() { return *Player().Model->Stats; }
    static PlayerStatsView& Display() { return *Player().View; }
    static InventoryPresenter& Inventory() { return Resolve<InventoryPresenter>(); }
    static PlayerBuffController& Buffs() { return *PlayerBuffController::Instance(); }
    static WeaponController& Weapons() { return Resolve<WeaponController>(); }
    static WeaponItem& Weapon() { return *Weapons().Weapon; }
    static BaseItem::Level& Figures(const BaseItem& item) { return const_cast<BaseItem::Level&>(*item.ItemStats); }

    /// Gives the weapon in hand these figures; it is otherwise tireless, and never levels up.
    static void SetWeaponFigures(BaseItem::Level figures) {
        // Zero means "not given" for these three figures, so a test cannot ask for a real zero in
        // them. The attack speed is worked out again at the end because shoot_speed has just
        // changed.
        if (figures.tiredness == 0) figures.tiredness = 1000;
        if (figures.strikes_for_level == 0) figures.strikes_for_level = 1000;
        if (figures.shoot_speed == 0) figures.shoot_speed = 0.4f;
        Figures(Weapon()) = figures;
        Weapons().UpdateWeaponAttackSpeed();
    }

    /// A zombie that sees the hero, and neither walks nor strikes.
    Ref<EnemyPresenter> SpawnDummy(const Dummy& dummy) {
        const auto zombie = SpawnBesideHero("Zombies/casual", dummy.distance).Get<EnemyPresenter>();
        Step();
        auto& stats = zombie->Model->Stats;
        // Both healths start equal because Harm reads the damage as their difference.
        zombie->Model->MaxHealth = stats.Health = dummy.health;
        stats.DamageResistance = dummy.resistance;
        stats.Density = dummy.density;
        stats.Speed = stats.AttackRange = 0;
        stats.DetectionRange = {20, 5};
        zombie->SetNewTarget(Hero());
        Wait(0.3f);
        return zombie;
    }

    static float Harm(const Ref<EnemyPresenter>& zombie) {
        return zombie->Model->MaxHealth - zombie->Model->Stats.Health;
    }

    void Remove(const Ref<EnemyPresenter>& zombie) {
        Destroy(zombie->GetObject());
        Step();
    }

    void ReloadScene() {
        Scenes::Load(Scenes::ActiveIndex());
        Wait(2);
    }
};

} // namespace game
