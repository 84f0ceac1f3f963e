/*
 * Fights by picking one action at a time from what the senses report and carrying it out through
 * the thumbs. Fight takes a picture of the foes, lets the reaction time pass and hands the picture
 * to Move, which tries healing, a change of weapon, a grenade and a boost before it shoots or
 * strikes. The helpers answer whether they used up the turn. They take foes[0] as the foe to face
 * and to back away from, so the list must not be empty and its order matters.
 */
#include "playtest/climb/Fighter.h"

#include "inventory/quickbar/OuterInventory.h"
#include "inventory/quickbar/PMIOuterSlot.h"
#include "inventory/quickbar/ThrowingOuterSlot.h"
#include "player/buffs/PMIItem.h"
#include "player/buffs/PlayerBuffController.h"
#include "player/vitals/PlayerModel.h"
#include "player/vitals/PlayerPresenter.h"
#include "player/vitals/PlayerStats.h"
#include "player/weapons/Explode.h"
#include "player/weapons/HandGrenade.h"
#include "playtest/climb/Worth.h"

namespace playtest::climb {
namespace {

constexpr float HEALTH_TO_HEAL_IN_A_FIGHT = 40;
// At 55 health he does not heal in a fight, though ChooseWeapon already keeps him to a usable gun;
// Recover does heal him.
constexpr float HEALTH_TO_HEAL_AT_LEISURE = 62;
constexpr float CLIPS_FOR_A_FIGHT = 1.5f;
constexpr int COMBO_TAPS = 3;
constexpr float BREATH_FOR_A_COMBO = 30;
/// The share of the blows that he sees coming and answers.
constexpr float WARINESS = 0.5f;
constexpr float LONGEST_FIGHT_SECONDS = 600;

// The seconds that a crowd would take to kill, which decide what is spent on it.
constexpr float NOT_WORTH_ROUNDS = 1.2f;
// Worth is taken as damage per second. With a weapon worth 50, a grenade has to do 200 harm and a
// boost needs foes with 400 health in all.
constexpr float WORTH_A_GRENADE = 4;
constexpr float WORTH_A_BOOST = 8;

// In world units.
constexpr float SAFE_MARGIN = 0.8f;
constexpr float ROOM_TO_RETREAT = 2.5f;
constexpr float ROOM_TO_SWAP = 4;
constexpr float NEAREST_THROW = 5.5f;
/// A zombie's width, and the step that it takes during a swing.
constexpr float STRIKE_LEAD = 0.7f;

float HealthOf(const std::vector<Foe>& foes) {
    float health = 0;
    for (const Foe& foe : foes) health += foe.Health;
    return health;
}

// Any other consumable is treated as a boost.
bool Heals(const PMIItem& item) {
    return item.Name == "Medkit" || item.Name == "Bandage";
}

// Callers may use pmiItem unchecked, since empty slots are left out.
std::vector<Ref<PMIOuterSlot>> LoadedConsumables(const InventoryPresenter& inventory) {
    std::vector<Ref<PMIOuterSlot>> loaded;
    for (const auto& any : inventory.OuterInventory->OuterSlots)
        if (const auto slot = any.As<PMIOuterSlot>(); slot && slot->pmiItem && slot->GetObject().ActiveSelf())
            loaded.push_back(slot);
    return loaded;
}

bool IsWorking(const PMIItem& item) {
    return PlayerBuffController::Instance()->HasBuff(item.Name);
}

} // namespace

// With a clip of 12 he needs more than 18 rounds, the loaded ones included.
bool Fighter::CanShoot() const {
    const auto gun = BestUsable(true);
    return gun && float(_senses.RoundsFor(*gun)) > CLIPS_FOR_A_FIGHT * gun->ItemStats->ammo;
}

bool Fighter::HasMedicine() const {
    const auto slots = LoadedConsumables(*_senses.Inventory);
    return std::any_of(slots.begin(), slots.end(), [](auto& slot) { return Heals(*slot->pmiItem); });
}

void Fighter::Fight() {
    const double began = Time::Now();
    for (Foes foes = _senses.Foes(); !foes.empty() && IsArmed(); foes = _senses.Foes()) {
        if (Time::Now() > began + LONGEST_FIGHT_SECONDS)
            throw Failure("the fight at {:.1f} with a zombie {:.1f} away does not end", _senses.X(), foes[0].Offset);
        // He does know where he himself has gone meanwhile.
        const float seenFrom = _senses.X();
        _thumbs.Wait(_thumbs.ReactionSeconds());
        // If he went from 10 to 11 meanwhile, a foe seen 5 to the right is now 4 away. The foe's
        // own steps stay unknown to him.
        for (Foe& foe : foes) foe.Offset += seenFrom - _senses.X();
        Move(foes);
    }
    // Otherwise a walk or a held trigger would go on after the fight.
    _thumbs.LetGo();
}

void Fighter::Recover() {
    Heal(HEALTH_TO_HEAL_AT_LEISURE, "Bandage");
    const auto gun = BestUsable(true);
    if (!gun || gun->IsReloading) return;
    // Drawing the gun takes up this call, so topping up its clip is left to a later one.
    if (gun != _senses.Hands->Weapon) {
        _thumbs.WaitUntil([&] { return _senses.CanMove(); }, 1);
        return Draw(gun);
    }
    const bool hasSpareRounds = _senses.RoundsFor(*gun) > gun->EquipedBulletCount;
    // A clip of 10 is topped up at 6 rounds, but not at 7.
    if (hasSpareRounds && float(gun->EquipedBulletCount) < gun->ItemStats->ammo * 0.7f)
        _thumbs.Tap(*_senses.Inventory->OuterInventory->ReloadButton);
}

void Fighter::Move(const Foes& foes) {
    const bool isPressed = foes[0].Distance() < foes[0].Reach + SAFE_MARGIN;
    if (Heal(HEALTH_TO_HEAL_IN_A_FIGHT, "Medkit")) {
        if (isPressed) GiveGround(foes);
        return;
    }
    const auto weapon = ChooseWeapon(foes);
    if (!weapon) return;
    if (weapon != _senses.Hands->Weapon) {
        if (!isPressed || !GiveGround(foes)) _thumbs.Walk(0);
        return Draw(weapon);
    }
    // Both weigh the foes against the weapon in his hand, so they have to come after the change of
    // weapon.
    if (ThrowGrenade(foes) || TakeBoost(foes)) return;
    if (weapon->IsRanged())
        Shoot(*weapon, foes);
    else
        Strike(*weapon, foes);
}

// A combo, and some guns, lock the quick bar.
bool Fighter::TapSlot(const OuterSlot& slot) {
    // Done before the look at the button, so that even a refused tap ends the hold that may be
    // locking the bar.
    _thumbs.HoldFire(false);
    if (!slot.SlotButton->Interactable) return false;
    _thumbs.Tap(*slot.SlotButton);
    return true;
}

bool Fighter::Heal(float belowHealth, std::string_view rather) {
    if (_senses.Health() >= belowHealth) return false;
    Ref<PMIOuterSlot> chosen;
    // The first remedy found stands in until one of the preferred name turns up.
    for (const auto& slot : LoadedConsumables(*_senses.Inventory))
        if (Heals(*slot->pmiItem) && (!chosen || slot->pmiItem->Name == rather)) chosen = slot;
    if (!chosen || IsWorking(*chosen->pmiItem)) return false;
    // A locked slot still counts as a turn spent on healing: he does not attack, and tries again
    // on the next one.
    TapSlot(*chosen);
    return true;
}

bool Fighter::TakeBoost(const Foes& foes) {
    if (HealthOf(foes) < WORTH_A_BOOST * Worth(*_senses.Hands->Weapon)) return false;
    for (const auto& slot : LoadedConsumables(*_senses.Inventory))
        if (!Heals(*slot->pmiItem) && !IsWorking(*slot->pmiItem) && slot->SlotButton->Interactable)
            return TapSlot(*slot);
    return false;
}

bool Fighter::ThrowGrenade(const Foes& foes) {
    const auto slot = _senses.Inventory->GetOuterGrenadeSlot();
    if (!slot->GrenadeItem || !slot->SlotButton->Interactable || foes[0].Distance() < NEAREST_THROW) return false;
    const float damage = slot->GrenadeItem.As<HandGrenade>()->ExplodeObject->Damage;
    float harm = 0;
    // A foe counts for no more than the health it has left: 100 damage against 30, 80 and 250 on
    // the near foe's side makes 210.
    for (const Foe& foe : foes)
        if (foe.Side() == foes[0].Side()) harm += std::min(foe.Health, damage);
    if (harm < WORTH_A_GRENADE * Worth(*_senses.Hands->Weapon)) return false;

    _thumbs.Face(foes[0].Side());
    if (!TapSlot(*slot)) return false;
    _thumbs.WaitUntil([&] { return _senses.CanMove(); }, 2);
    // He steps back from the blast once the throw lets him move.
    _thumbs.Walk(-foes[0].Side());
    _thumbs.Wait(0.6f);
    _thumbs.Walk(0);
    return true;
}

Ref<WeaponItem> Fighter::BestUsable(bool ranged) const {
    Ref<WeaponItem> best;
    for (const auto& weapon : _senses.Weapons())
        if (weapon->IsRanged() == ranged && _senses.IsUsable(*weapon) && (!best || Worth(*weapon) > Worth(*best)))
            best = weapon;
    return best;
}

Ref<WeaponItem> Fighter::ChooseWeapon(const Foes& foes) const {
    const auto melee = BestUsable(false), gun = BestUsable(true);
    if (!melee || !gun) return melee ? melee : gun;
    // Only the weapon in his hand would outlast his death, so he puts the gun away for nothing but a safe kill.
    if (_senses.Health() < HEALTH_TO_HEAL_AT_LEISURE || foes.size() > 2) return gun;

    const bool holdsMelee = _senses.Hands->Weapon == melee;
    const float strikingSeconds = HealthOf(foes) / Worth(*melee);
    // The limit is 1.2 seconds of striking with the gun in hand but 2.4 with the melee weapon.
    // Foes that would take 2 seconds thus do not make him put the gun away, nor make him draw it,
    // which keeps him from swapping to and fro.
    const bool isEasy = strikingSeconds < NOT_WORTH_ROUNDS * (holdsMelee ? 2 : 1) && foes[0].CanBeStunned &&
                        _senses.Breath() > BREATH_FOR_A_COMBO;
    const bool hasTimeToSwap = foes[0].Distance() > ROOM_TO_SWAP;
    return isEasy && (holdsMelee || hasTimeToSwap) ? melee : gun;
}

void Fighter::Draw(const Ref<WeaponItem>& weapon) {
    // Backing off takes frames, in which a broken armor may have dropped the weapon that he chose.
    if (const auto slot = _senses.Inventory->GetOuterSlotWithItem(weapon)) TapSlot(*slot);
}

void Fighter::Shoot(const WeaponItem& gun, const Foes& foes) {
    const Foe& foe = foes[0];
    const bool isEmpty = gun.EquipedBulletCount == 0;
    // A gun that loads round by round can fire again from 2 rounds on; one that changes its whole
    // clip has to finish.
    const bool isLoading = gun.IsReloading && (gun.UseFullClipReload || gun.EquipedBulletCount < 2);
    // Pulling the trigger on an empty gun is how he starts the reload.
    if (isEmpty && !gun.IsReloading) _thumbs.TapFire();
    if (isEmpty || isLoading) {
        _thumbs.HoldFire(false);
        if (foe.Distance() > foe.Reach + 3 * SAFE_MARGIN || !GiveGround(foes)) _thumbs.Walk(0);
        return;
    }

    const bool isCrowded = foe.Distance() < foe.Reach + 2 * SAFE_MARGIN && HealthOf(foes) > Worth(gun);
    if (isCrowded && _thumbs.Chance(WARINESS) && GiveGround(foes)) return _thumbs.Wait(0.5f);
    if (foe.Distance() > gun.ItemStats->range) {
        _thumbs.HoldFire(false);
        return _thumbs.Walk(foe.Side());
    }
    _thumbs.Face(foe.Side());
    // A hold ends with its clip, so he presses anew whenever the gun is silent.
    if (_senses.CanMove()) _thumbs.HoldFire(false);
    _thumbs.HoldFire(true);
}

void Fighter::Strike(const WeaponItem& weapon, const Foes& foes) {
    const Foe& foe = foes[0];
    const bool isSwinging = !_senses.CanMove();
    // The count starts over once he can move again, so after three taps he adds none until the
    // combo has run out.
    if (!isSwinging) _tapsInCombo = 0;

    const float strikeBreath = 100 / weapon.ItemStats->tiredness;
    // With a tiredness of 10 a strike is reckoned at 10 breath, and he is winded below 20. In
    // mid-swing this is not asked.
    const bool isWinded = !isSwinging && _senses.Breath() < 2 * strikeBreath;
    // With a capture of 1, three foes are too many.
    const bool isOutnumbered = float(foes.size()) > weapon.ItemStats->capture + 1;
    const bool seesBlow = foe.IsStriking && (!foe.CanBeStunned || isOutnumbered) && _thumbs.Chance(WARINESS);
    if (isWinded && foe.Distance() > foe.Reach + 3 * SAFE_MARGIN) return _thumbs.LetGo();
    if ((isWinded || seesBlow) && GiveGround(foes)) return;

    const float reach = weapon.ItemStats->range + STRIKE_LEAD;
    if (foe.Distance() > reach) {
        if (isSwinging) return;
        _thumbs.HoldFire(false);
        // The spot from which the foe is in reach. From 10, with a foe 4 to the right and a reach
        // of 1.7, it is 12.3, and he starts the blow from 11.3 on while still walking. If he is
        // not there within 0.1 seconds, the next turn decides afresh.
        const float arrival = _senses.X() + foe.Offset - float(foe.Side()) * reach;
        _thumbs.Walk(foe.Side());
        if (!_thumbs.WaitUntil([&] { return (arrival - _senses.X()) * float(foe.Side()) < 1; }, 0.1f)) return;
    }
    _thumbs.Face(foe.Side());
    if (_tapsInCombo++ < COMBO_TAPS) _thumbs.TapFire();
}

float Fighter::RoomTowards(int side) const {
    const Stretch floor = _senses.FreeFloor();
    return side < 0 ? _senses.X() - floor.Left : floor.Right - _senses.X();
}

// Walks away from foes[0] if that side has room and no foe close by. Otherwise he dashes towards
// the roomier side, even past the foe, but only when foes[0] is within its reach and he has the
// breath. False means that he did nothing and the caller has to stand or fight.
bool Fighter::GiveGround(const Foes& foes) {
    const int away = -foes[0].Side();
    const bool isCutOff = std::any_of(foes.begin(), foes.end(), [&](const Foe& foe) {
        return foe.Side() == away && foe.Distance() < foe.Reach + ROOM_TO_RETREAT;
    });
    if (!isCutOff && RoomTowards(away) > ROOM_TO_RETREAT) {
        _thumbs.HoldFire(false);
        _thumbs.Walk(away);
        return true;
    }
    if (foes[0].Distance() > foes[0].Reach || _senses.Breath() < _senses.Player->Model->Stats->DashStrength)
        return false;
    _thumbs.HoldFire(false);
    _thumbs.WaitUntil([&] { return _senses.CanMove(); }, 1);
    _thumbs.Dash(RoomTowards(-1) > RoomTowards(1) ? -1 : 1);
    _thumbs.Wait(0.5f);
    return true;
}

} // namespace playtest::climb
