#pragma once

#include "playtest/climb/Fighter.h"

#include <set>

namespace playtest::climb {

/// Finds the way through a floor: every room that can be entered, every container and what falls out, then the lift.
class Navigator {
public:
    Navigator(Senses& senses, Thumbs& thumbs) : _senses(senses), _thumbs(thumbs), _fighter(senses, thumbs) {}

    /// From the shop room. True when he has ridden the end lift; false when he is back in the shop room, because he was
    /// unarmed or, if he `mayRestock`, has run out of medicine while badly hurt, or of the rounds he set out with.
    bool Raid(bool mayRestock);
    void RideDown();

    /// Opens the doors and fights the zombies on the way.
    void WalkTo(float x);
    /// Takes up the weapons and armors in the room that are better than his.
    void TakeBetterGear();
    /// In the open inventory window: puts the chosen weapon where he keeps its kind.
    void ChooseSlotFor(const WeaponItem& weapon);

private:
    struct TurnBack {};

    /// Gives the portal that leads on; false for a room that is a dead end.
    Ref<Portal> ExploreRoom();
    void MakeDetour(Portal& portal);
    void Search(const Ref<LootContainer>& container);
    void CollectPickUps(float upToX);
    bool Wants(const LootableItem& pickUp) const;
    Ref<BaseItem> BetterGearIn(const LootableItem& pickUp) const;
    bool IsLockedAway(float x) const;
    Ref<Door> DoorBefore(float x) const;
    void Open(Door& door);
    void Pass(Portal& portal);
    void Advance(float x);
    void LookAround();

    Senses& _senses;
    Thumbs& _thumbs;
    Fighter _fighter;
    /// The portals by which he arrived in each room on the way here.
    std::vector<Ref<Portal>> _wayBack;
    std::set<Ref<const Component>> _done;
    bool _isRaiding = false;
    bool _mayRestock = false;
    bool _setOutWithRounds = false;
};

} // namespace playtest::climb
