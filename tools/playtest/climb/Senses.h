#pragma once

#include "inventory/InventoryPresenter.h"
#include "inventory/shop/ShopPresenter.h"
#include "player/items/WeaponItem.h"
#include "player/weapons/WeaponController.h"
#include "world/loot/LootContainer.h"
#include "world/loot/LootableItem.h"
#include "world/portals/Door.h"
#include "world/portals/Portal.h"
#include "world/zombies/EnemyPresenter.h"

namespace playtest::climb {

using namespace game;

/// A zombie on its feet, as it was at one glance.
struct Foe {
    /// From the hero; negative on his left.
    float Offset = 0;
    float Health = 0;
    /// The distance within which it strikes.
    float Reach = 0;
    bool IsStriking = false;
    bool CanBeStunned = false;

    float Distance() const { return std::abs(Offset); }
    int Side() const { return Offset < 0 ? -1 : 1; }
};

/// A stretch of the floor line.
struct Stretch {
    float Left = 0;
    float Right = 0;

    bool Contains(float x) const { return Left <= x && x <= Right; }
};

/// What the bot knows of one load of the game scene. It changes nothing.
class Senses {
public:
    Senses();

    const Ref<ShopPresenter> Shop;
    const Ref<InventoryPresenter> Inventory;
    const Ref<PlayerPresenter> Player;
    const Ref<WeaponController> Hands;

    /// False once the scene has been replaced.
    bool IsCurrent() const { return bool(Player); }
    bool IsDead() const;
    bool CanMove() const;
    Vec2 Position() const;
    float X() const { return Position().x; }
    int Facing() const;
    float Health() const;
    /// The points that the tiredness gauge can still take.
    float Breath() const;
    int Coins() const { return Inventory->Model->Coins(); }

    /// The one in hand first.
    std::vector<Ref<WeaponItem>> Weapons() const;
    /// In the clip and carried, of the loaded type.
    int RoundsFor(const WeaponItem& gun) const;
    bool IsUsable(const WeaponItem& weapon) const;

    /// From wall to wall.
    Stretch Room() const;
    /// As far as he can walk without opening a door.
    Stretch FreeFloor() const;
    /// Those on screen that he can get at, nearest first.
    std::vector<Foe> Foes() { return FoesOn(FreeFloor()); }
    /// The same, and those behind closed doors.
    std::vector<Foe> FoesInRoom() { return FoesOn(Room()); }
    /// From left to right.
    template <class T>
    std::vector<Ref<T>> InRoom(std::vector<Ref<T>> things) const {
        const Stretch room = Room();
        std::erase_if(things, [&](const Ref<T>& thing) { return !thing || !IsOn(room, thing->GetObject()); });
        std::stable_sort(things.begin(), things.end(),
                         [](auto& a, auto& b) { return a->GetObject().Position().x < b->GetObject().Position().x; });
        return things;
    }
    std::vector<Ref<Portal>> Portals() const { return InRoom(_portals); }
    std::vector<Ref<Door>> Doors() const { return InRoom(_doors); }
    std::vector<Ref<LootContainer>> Containers() const { return InRoom(_containers); }
    std::vector<Ref<LootableItem>> PickUps() const;

    Object& InteractButton() const { return *_interactButton; }
    /// The interaction button's label; empty while it is hidden.
    std::string Prompt() const;

private:
    std::vector<Foe> FoesOn(Stretch floor);
    bool IsOn(Stretch stretch, const Object& object) const;
    Stretch Between(std::initializer_list<std::string_view> layers) const;

    Ref<Object> _interactButton;
    std::vector<Ref<Portal>> _portals;
    std::vector<Ref<Door>> _doors;
    std::vector<Ref<LootContainer>> _containers;
    std::vector<Ref<LootableItem>> _placedPickUps;
    // Searching the scene takes longer than many frames, and the spawners' pools seldom grow.
    std::vector<Ref<EnemyPresenter>> _zombies;
    double _zombiesListedAt = -1e9;
};

inline float XOf(const Component& thing) {
    return thing.GetObject().Position().x;
}

} // namespace playtest::climb
