#pragma once

#include "playtest/climb/Thumbs.h"

namespace playtest::climb {

/// Fights as a fair player does. Each move answers the scene as it was a reaction time earlier.
class Fighter {
public:
    Fighter(Senses& senses, Thumbs& thumbs) : _senses(senses), _thumbs(thumbs) {}

    /// Until no zombie stands in sight, or nothing is left to fight with.
    void Fight();
    /// Between fights: tends wounds, takes the gun in hand and fills its clip.
    void Recover();
    bool IsArmed() const { return BestUsable(false) || BestUsable(true); }
    /// Whether his gun is good for another fight.
    bool CanShoot() const;
    bool HasMedicine() const;

private:
    using Foes = std::vector<Foe>;

    void Move(const Foes& foes);
    /// With that medicine if he has it, or else the other.
    bool Heal(float belowHealth, std::string_view rather);
    bool TakeBoost(const Foes& foes);
    bool ThrowGrenade(const Foes& foes);
    Ref<WeaponItem> BestUsable(bool ranged) const;
    Ref<WeaponItem> ChooseWeapon(const Foes& foes) const;
    void Draw(const Ref<WeaponItem>& weapon);
    void Shoot(const WeaponItem& gun, const Foes& foes);
    void Strike(const WeaponItem& weapon, const Foes& foes);
    float RoomTowards(int side) const;
    /// Walks off where there is room, or else dashes through. False when he can do neither.
    bool GiveGround(const Foes& foes);
    bool TapSlot(const OuterSlot& slot);

    Senses& _senses;
    Thumbs& _thumbs;
    int _tapsInCombo = 0;
};

} // namespace playtest::climb
