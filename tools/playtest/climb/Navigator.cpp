/*
 * Takes the hero through a floor room by room. Raid goes from one onward portal to the next, and
 * ExploreRoom works through the containers, side rooms and pick-ups of the room he is in. Walking
 * goes through Advance, which calls LookAround before each step; there fights are fought, and
 * there TurnBack is thrown when the raid has to be given up. _wayBack must match the rooms he has
 * entered, because Raid unwinds it to bring him home. _done outlives a single raid, so what is
 * finished is not visited again.
 */
#include "playtest/climb/Navigator.h"

#include "engine/physics/Collider.h"
#include "inventory/quickbar/OuterInventory.h"
#include "inventory/quickbar/OuterSlot.h"
#include "inventory/window/InventoryView.h"
#include "player/items/ArmorItem.h"
#include "playtest/climb/Worth.h"
#include "world/floors/Corridor.h"
#include "world/loot/LootableArmor.h"
#include "world/loot/LootableKeycard.h"
#include "world/loot/LootableWeapon.h"
#include "world/portals/CorridorPortal.h"
#include "world/portals/LiftPortal.h"

namespace playtest::climb {
namespace {

// In world units.
constexpr float NEAR_ENOUGH = 0.4f;
constexpr float AT_A_DOOR = 1.1f;
// Smaller than AT_A_DOOR on purpose: Advance keeps this far from whatever ends the free floor, and
// a closed door ends it too, so the spot that Open picks must lie farther out to be reachable.
constexpr float AT_A_WALL = 0.9f;
constexpr float TOO_FAR_BACK_FOR_LOOT = 16;

// In seconds.
constexpr float GLANCE = 0.2f;
constexpr float PATIENCE = 8;
constexpr float LOOT_FALLS = 0.8f;
constexpr float LONGEST_BREAK = 6;

constexpr float HEALTH_TO_TURN_BACK = 30;
// For Search, Open and Pass, which walk up afresh on each try. With LONGEST_BREAK a container can
// thus take up to 12 holds of 6 seconds.
constexpr int MOST_TRIES = 12;

bool IsLocked(const Ref<Portal>& portal) {
    const auto corridorPortal = portal.As<CorridorPortal>();
    return corridorPortal && corridorPortal->NeedKey;
}

bool LeadsOn(const Ref<Portal>& portal) {
    const auto corridor = portal->GetObject().GetInParent<Corridor>();
    return portal.As<LiftPortal>() || (corridor && corridor->EndCorridorPortal.Get() == portal.Get());
}

LiftPortal& ShopRoomLift(const Senses& senses, bool main) {
    for (const auto& portal : senses.Portals())
        if (const auto lift = portal.As<LiftPortal>(); lift && lift->IsMainLift == main) return *lift;
    throw Failure("the hero is not in the shop room");
}

} // namespace

// _isRaiding is set only after the first Pass, so nothing can turn him back while he is still in
// the shop room. The end lift replaces the scene, which ends the loop before the dead portal is
// asked for its target.
bool Navigator::Raid(bool mayRestock) {
    _mayRestock = mayRestock;
    _setOutWithRounds = _fighter.CanShoot();
    try {
        Ref<Portal> onward = ShopRoomLift(_senses, false);
        for (Pass(*onward); _senses.IsCurrent(); Pass(*onward)) {
            _isRaiding = true;
            _wayBack.push_back(onward->GetPortalTarget());
            onward = ExploreRoom();
            if (!onward) throw Failure("the corridor at {:.0f} has no way on", _senses.X());
        }
        return true;
    } catch (const TurnBack&) {
        // Cleared first, or LookAround would throw again on the way home. With rooms A and then B
        // entered, the stack holds their arrival portals a, b: he passes b into A, then a into the
        // shop room.
        _isRaiding = false;
        for (; !_wayBack.empty(); _wayBack.pop_back()) Pass(*_wayBack.back());
        return false;
    }
}

void Navigator::RideDown() {
    Pass(ShopRoomLift(_senses, true));
}

// Needs a non-empty _wayBack, whose last portal is left out of the stops so that he does not walk
// straight back out.
Ref<Portal> Navigator::ExploreRoom() {
    std::vector<Ref<Component>> stops;
    Ref<Portal> onward;
    for (const auto& container : _senses.Containers()) stops.emplace_back(container);
    for (const auto& portal : _senses.Portals()) {
        if (LeadsOn(portal))
            onward = portal;
        else if (portal != _wayBack.back() && portal.As<ButtonPortal>())
            stops.emplace_back(portal);
    }

    for (const auto& stop : _senses.InRoom(stops)) {
        if (!stop || _done.contains(stop) || IsLockedAway(XOf(*stop))) continue;
        const float x = XOf(*stop);
        if (const auto portal = stop.As<Portal>()) {
            if (IsLocked(portal) && !_senses.Inventory->ContainsKey()) continue;
            MakeDetour(*portal);
        } else {
            Search(stop.As<LootContainer>());
        }
        // Marked only when finished: a stop cut short by TurnBack stays open for a later raid.
        _done.insert(stop);
        CollectPickUps(x + 3);
    }
    if (onward) WalkTo(XOf(*onward));
    CollectPickUps(_senses.Room().Right);
    TakeBetterGear();
    return onward;
}

// The push comes after Pass and the pop after the return, so a TurnBack at either point finds the
// stack matching the room he stands in.
void Navigator::MakeDetour(Portal& portal) {
    Pass(portal);
    _wayBack.push_back(portal.GetPortalTarget());
    ExploreRoom();
    Pass(*_wayBack.back());
    _wayBack.pop_back();
}

void Navigator::Search(const Ref<LootContainer>& container) {
    // Shared, because the subscription can outlive this call, for instance when WalkTo throws
    // TurnBack.
    const auto emptied = std::make_shared<bool>(false);
    container->OnEmptied.Subscribe([emptied] { *emptied = true; });
    const float x = XOf(*container);
    for (int tries = 0; !*emptied; ++tries) {
        if (tries == MOST_TRIES) throw Failure("{} cannot be opened", container->GetObject().Path());
        WalkTo(x);
        _thumbs.ReachFor(_senses.InteractButton());
        // The button may be taken by something else that he stands at.
        const bool isOffered = _senses.Prompt() == "Press to search" || _senses.Prompt() == "Hold to break";
        const Object& control = isOffered ? _senses.InteractButton() : container->GetObject();
        // A zombie closer than 4 units breaks off the hold. The next try starts with WalkTo, whose
        // LookAround fights it even if he already stands at the container.
        const auto isDisturbed = [&] { return !_senses.Foes().empty() && _senses.Foes()[0].Distance() < 4; };
        if (_senses.Prompt() == "Press to search")
            _thumbs.Tap(control);
        else
            _thumbs.Hold(
                control, [&] { return *emptied || isDisturbed(); }, LONGEST_BREAK);
    }
    // CollectPickUps lists what lies there just once, so the loot has to be out before it is
    // called.
    _thumbs.Wait(LOOT_FALLS);
}

bool Navigator::Wants(const LootableItem& pickUp) const {
    if (dynamic_cast<const LootableWeapon*>(&pickUp) || dynamic_cast<const LootableArmor*>(&pickUp)) return false;
    if (dynamic_cast<const LootableKeycard*>(&pickUp) && _senses.Inventory->ContainsKey()) return false;
    return !_done.contains(pickUp) && XOf(pickUp) > _senses.X() - TOO_FAR_BACK_FOR_LOOT && !IsLockedAway(XOf(pickUp));
}

// What falls meanwhile is left for later, or an endless spawner would keep him here.
void Navigator::CollectPickUps(float upToX) {
    for (const auto& pickUp : _senses.PickUps()) {
        if (!pickUp || XOf(*pickUp) > upToX || !Wants(*pickUp)) continue;
        // Marked before the walk, so that he makes for each thing once, even if it stays lying.
        _done.insert(pickUp);
        WalkTo(XOf(*pickUp));
    }
}

Ref<BaseItem> Navigator::BetterGearIn(const LootableItem& pickUp) const {
    const auto item = _senses.Shop->FindItem(pickUp.GetName(true));
    if (!item) return nullptr;
    if (RoleOf(*item) == Role::Armor)
        return Worth(*item) > Worth(*_senses.Inventory->GetEquipedArmor()) ? item : nullptr;
    // Gear is compared within its role only, and a tie keeps what he has. A weapon of a role he
    // does not carry yet is taken whatever its worth.
    for (const auto& weapon : _senses.Weapons())
        if (RoleOf(*weapon) == RoleOf(*item) && Worth(*weapon) >= Worth(*item)) return nullptr;
    return item;
}

void Navigator::TakeBetterGear() {
    for (const auto& pickUp : _senses.PickUps()) {
        // Judged anew for each pick-up, after the earlier ones were equipped: with a gun worth 10
        // and guns worth 30 and 20 on the floor, in that order, he takes the first and leaves the
        // second.
        const auto item = pickUp ? BetterGearIn(*pickUp) : nullptr;
        if (!item || IsLockedAway(XOf(*pickUp))) continue;
        // The button shows what he came upon last, so he steps off and back if it shows something else.
        const std::string offer = "Press to equip " + pickUp->Name;
        WalkTo(XOf(*pickUp));
        for (const float step : {3.0f, -3.0f}) {
            if (_thumbs.WaitUntil([&] { return _senses.Prompt() == offer; }, LOOT_FALLS)) break;
            WalkTo(XOf(*pickUp) + step);
            WalkTo(XOf(*pickUp));
        }
        if (_senses.Prompt() != offer) continue;
        _thumbs.Tap(_senses.InteractButton());
        if (const auto weapon = item.As<WeaponItem>()) ChooseSlotFor(*weapon);
        if (!_thumbs.WaitUntil([&] { return !pickUp; }, PATIENCE)) throw Failure("{} stays lying", item->Name);
    }
}

// Only the first two slots are used: what is in the third is lost with the armor that opened it.
void Navigator::ChooseSlotFor(const WeaponItem& weapon) {
    const auto heldIn = [&](int slot) {
        return _senses.Inventory->OuterInventory->OuterSlots[slot]->Item.As<WeaponItem>();
    };
    // A weapon replaces its own kind in slot 0 and goes to slot 1 if slot 0 holds another kind.
    // With slot 0 empty it goes there, unless slot 1 already holds its kind.
    const bool first =
        heldIn(0) ? RoleOf(*heldIn(0)) == RoleOf(weapon) : !heldIn(1) || RoleOf(*heldIn(1)) != RoleOf(weapon);
    _thumbs.Wait(GLANCE);
    _thumbs.Tap(first ? "Place0" : "Place1");
    if (!_thumbs.WaitUntil([&] { return !_senses.Inventory->View->IsOpen(); }, PATIENCE))
        throw Failure("the inventory stays open after {} was placed", weapon.Name);
}

// The product is positive only for a door strictly between him and x, in either direction: from 2
// to 9 past a door at 5 it is 3 * 4 = 12, but from 2 to 4 it is 3 * -1 = -3.
bool Navigator::IsLockedAway(float x) const {
    const auto doors = _senses.Doors();
    return !_senses.Inventory->ContainsKey() && std::any_of(doors.begin(), doors.end(), [&](const auto& door) {
        return door->NeedKey && (XOf(*door) - _senses.X()) * (x - XOf(*door)) > 0;
    });
}

Ref<Door> Navigator::DoorBefore(float x) const {
    Ref<Door> nearest;
    for (const auto& door : _senses.Doors()) {
        const bool isInTheWay = !door->IsOpen && (XOf(*door) - _senses.X()) * (x - XOf(*door)) > 0;
        // Doors come from left to right. Walking right, the first match is the nearest and stays;
        // walking left, each later match is nearer and replaces it: from 10 to 0, the door at 3
        // gives way to the one at 7.
        if (isInTheWay && (!nearest || XOf(*door) < _senses.X())) nearest = door;
    }
    return nearest;
}

void Navigator::Open(Door& door) {
    const float spot = XOf(door) + (_senses.X() < XOf(door) ? -AT_A_DOOR : AT_A_DOOR);
    for (int tries = 0; !door.IsOpen; ++tries) {
        if (tries == MOST_TRIES) throw Failure("{} cannot be opened", door.GetObject().Path());
        Advance(spot);
        _thumbs.ReachFor(_senses.InteractButton());
        if (_senses.Prompt() != "Press to interact") continue;
        _thumbs.Tap(_senses.InteractButton());
    }
    // He has seen what waits behind it, and does not stay within its reach.
    const auto foes = _senses.FoesInRoom();
    if (foes.size() > 1 && foes[0].Distance() < 2 * foes[0].Reach) _thumbs.Dash(-foes[0].Side());
    _thumbs.Wait(GLANCE);
}

// Takes only portals that are ButtonPortals. He counts as through when the scene is gone, which
// must be tested first, or when he is more than 5 units from the portal. If the interaction button
// offers something else, the portal's own button is tapped, provided it can be touched.
void Navigator::Pass(Portal& portal) {
    const Ref<ButtonPortal> way = Ref(portal).As<ButtonPortal>();
    const auto hasPassed = [&] {
        return !_senses.IsCurrent() || Distance(_senses.Position(), way->GetObject().Position()) > 5;
    };
    for (int tries = 0; tries < MOST_TRIES; ++tries) {
        WalkTo(XOf(*way));
        _thumbs.ReachFor(_senses.InteractButton());
        _thumbs.Wait(GLANCE);
        const bool isOffered = _senses.Prompt() == "Press to interact";
        if (!isOffered && !TouchPointOf(way->ClickButton->GetObject())) continue;
        _thumbs.Tap(isOffered ? _senses.InteractButton() : way->ClickButton->GetObject());
        if (hasPassed()) return _thumbs.Wait(2 * GLANCE);
    }
    throw Failure("{} cannot be passed", way->GetObject().Path());
}

// DoorBefore is asked again after each door, since it judges from where he now stands. It ignores
// whether a door needs a key; that is what IsLockedAway is for.
void Navigator::WalkTo(float x) {
    while (const auto door = DoorBefore(x)) Open(*door);
    Advance(x);
}

void Navigator::Advance(float x) {
    // The floor is measured once, at the start. The target is clamped to it, so a point inside a
    // wall counts as reached beside the wall.
    const auto remaining = [&, floor = _senses.FreeFloor()] {
        return std::clamp(x, floor.Left + AT_A_WALL, floor.Right - AT_A_WALL) - _senses.X();
    };
    float stuckFor = 0;
    for (LookAround(); std::abs(remaining()) > NEAR_ENOUGH; LookAround()) {
        const int side = remaining() < 0 ? -1 : 1;
        const float from = _senses.X();
        _thumbs.Walk(side);
        // Signed by the direction of the walk, so that overshooting the target ends the wait as
        // well.
        _thumbs.WaitUntil([&] { return remaining() * float(side) < NEAR_ENOUGH / 2; }, GLANCE);
        const auto foes = _senses.Foes();
        const bool isBlocked = std::any_of(foes.begin(), foes.end(), [&](const Foe& foe) {
            return foe.Side() == side && foe.Distance() < std::min(foe.Reach, std::abs(remaining()));
        });
        if (isBlocked && !_fighter.IsArmed()) _thumbs.Dash(side);
        // Only glances without zombies and with less than 0.1 units of progress add up, and any
        // other resets the count; some forty in a row make a Failure.
        stuckFor = foes.empty() && std::abs(_senses.X() - from) < NEAR_ENOUGH / 4 ? stuckFor + GLANCE : 0;
        if (stuckFor > PATIENCE) throw Failure("the hero is stuck at {:.1f} on his way to {:.1f}", _senses.X(), x);
    }
    _thumbs.Walk(0);
}

void Navigator::LookAround() {
    // The interaction button may turn into a weapon's offer under his thumb.
    if (_senses.Inventory->View->IsOpen()) _thumbs.Tap("Inventory/Close");
    if (_fighter.IsArmed() && !_senses.Foes().empty()) {
        _fighter.Fight();
        _fighter.Recover();
    }
    // Being hurt or out of rounds sends him back only if he may restock, being unarmed in any
    // case. Running dry counts only if he could shoot when he set out, or a hero without a gun
    // would turn back at once.
    const bool isHurt = _senses.Health() < HEALTH_TO_TURN_BACK && !_fighter.HasMedicine();
    const bool ranDry = _setOutWithRounds && !_fighter.CanShoot();
    if (_isRaiding && (!_fighter.IsArmed() || (_mayRestock && (isHurt || ranDry)))) throw TurnBack();
}

} // namespace playtest::climb
