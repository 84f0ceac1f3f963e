/*
 * Builds the ways through and out of a room: corridor and room portals, lifts, ducts and doors.
 * The functions give an object its look and its trigger, add the portal or door component, and
 * then set that component's fields. Shapes and button heights are written as measured from the
 * floor, while objects may have their origin above it, so the helpers take the origin's height and
 * subtract it.
 */
#include "scenes/world/Passages.h"

#include "engine/animation/Animator.h"
#include "scenes/Orders.h"
#include "scenes/world/Pieces.h"
#include "world/portals/CorridorPortal.h"
#include "world/portals/Door.h"
#include "world/portals/LiftPortal.h"
#include "world/portals/RoomPortal.h"

namespace game {

namespace {

// The height of a portal's origin above the floor, and the height at which MakePassable sets the
// spawn point.
constexpr float PORTAL_HEIGHT = 2;
/// Above the hero's head.
constexpr float BUTTON_HEIGHT = 3.65f;
// These two stand on the floor.
constexpr Rect DOORWAY{{-1.2f, 0}, {1.2f, 3.5f}};
// Reaches far above the 3.5 of the doorway, so a shut door blocks the way above it as well.
constexpr Rect DOOR_LEAF{{-0.5f, -1}, {0.5f, 9}};
// Much narrower than DOORWAY: 0.4 across against 2.4.
constexpr Rect DUCT_MOUTH{{-0.2f, 0}, {0.2f, 2}};
/// Whoever comes out of a duct stands clear of its mouth.
constexpr float DUCT_EXIT = 1.2f;

/// Hidden until the player is near. `height` is that of the owner's origin.
Button& AddClickButton(Object& owner, float height, const char* icon) {
    // Puts the button 3.65 above the floor for any owner: an origin at 2 gives an offset of 1.65,
    // a door at 0 the full 3.65.
    Object& canvas = ui::WorldCanvas(owner, "Prompt", orders::PROMPT, {0, BUTTON_HEIGHT - height});
    Button& button = AddPromptButton(canvas, "Use", icon);
    button.GetObject().SetActive(false);
    return button;
}

// `height` must be that of the portal's origin. At 2 the trigger moves down by 2 to start at the
// floor and the spawn offset is 0; another height shifts both to match.
void MakePassable(ButtonPortal& portal, float height, const char* icon) {
    AddTrigger(portal.GetObject(), "Portal", DOORWAY.Moved({0, -height}));
    portal.ClickButton = AddClickButton(portal.GetObject(), height, icon);
    portal.SpawnOffset = {0, PORTAL_HEIGHT - height};
}

// The plan's "kind" picks the look from the theme, so each kind that is placed needs an entry
// under "portals".
template <class Kind>
Kind& PlaceDoorway(Object& room, std::string name, const Data& theme, const Data& plan, const char* sound) {
    plan.AllowOnly({"kind", "x", "to"});
    Object& object =
        AddLook(room, std::move(name), theme["portals"][plan["kind"].String()], {plan["x"].Float(), PORTAL_HEIGHT});
    object.Add<AudioSource>();
    // The zombies of a side corridor do not follow the player out of it.
    auto& portal = object.Add<Kind>(Sound::Load(sound), plan["kind"].String() == "keycard");
    MakePassable(portal, PORTAL_HEIGHT, ui::icons::HAND);
    return portal;
}

// `exit` is signed: it is how far along x from this mouth someone comes out, so the two ends of a
// duct need opposite signs.
Portal& AddDuctMouth(Object& room, std::string name, float x, float exit, int maxUses) {
    Object& object = room.AddChild(std::move(name), {x, PORTAL_HEIGHT});
    AddPicture(object, PlaceKits()["duct"]);
    AddTrigger(object, "Portal", DUCT_MOUTH.Moved({0, -PORTAL_HEIGHT}));
    auto& mouth = object.Add<Portal>(false, maxUses);
    mouth.SpawnOffset = {exit, 0};
    return mouth;
}

// The leaf starts out with the closed sprite. The door gets both sprites and the open position, to
// change the leaf with.
Door& AddSideDoor(Object& object, const Data& kit) {
    const Sprite closed = Sprite::Load(kit["closed"]);
    auto& leaf = object.AddChild("Leaf").Add<SpriteRenderer>(closed, kit["order"].Int());
    auto& door = object.Add<Door>(Door::DoorType::Side, leaf, Sound::Load(kit["sound"]));
    door.BackSprite = closed;
    door.FrontSprite = Sprite::Load(kit["open"]);
    door.OpenPosition = kit["openPosition"].Vector();
    return door;
}

// The rig draws and moves this door, so there is no leaf to hand over and no sprites to set.
Door& AddLatticeDoor(Object& object, const Data& kit) {
    Animator::AddWithRig(object, kit["controller"].String(), kit["order"].Int());
    return object.Add<Door>(Door::DoorType::Lattice, nullptr, Sound::Load(kit["sound"]));
}

} // namespace

// The object comes from the caller and must have its origin LIFT_HEIGHT above the floor, or the
// trigger and button are misplaced.
LiftPortal& AddLift(Object& object, bool isMainLift) {
    AddPicture(object, PlaceKits()["lifts"][isMainLift ? "down" : "up"]);
    // The lift's picture must bring an Animator, as it is used unchecked. It is held still from
    // the start.
    object.Get<Animator>()->SetEnabled(false);
    auto& lift = object.Add<LiftPortal>();
    lift.IsMainLift = isMainLift;
    lift.Open = !isMainLift;
    // Going down rebuilds the scene before a fade could show.
    lift.NeedTransitionFade = !isMainLift;
    MakePassable(lift, LIFT_HEIGHT, isMainLift ? ui::icons::ARROW_DOWN : ui::icons::ARROW_UP);
    return lift;
}

CorridorPortal& PlaceCorridorPortal(Object& room, const Data& theme, const Data& plan) {
    // Runs parallel to the list given to OneOf, so the two must be changed together. "entry" and
    // "start" share a name; "end" is at 2 and gives "EndPortal".
    constexpr const char* NAMES[] = {"StartPortal", "StartPortal", "EndPortal", "KeycardPortal"};
    const char* name = NAMES[plan["kind"].OneOf({"entry", "start", "end", "keycard"})];
    auto& portal = PlaceDoorway<CorridorPortal>(room, name, theme, plan, "world/portal_corridor");
    if (plan["kind"].String() == "keycard") {
        portal.NeedKey = true;
        portal.ClosedDoor = AddLook(portal.GetObject(), "Lock", theme["lock"]);
        // Starts out switched off, along with its lock, trigger and button, until something
        // activates it.
        portal.GetObject().SetActive(false);
    }
    return portal;
}

RoomPortal& PlaceRoomPortal(Object& room, const Data& theme, const Data& plan) {
    return PlaceDoorway<RoomPortal>(room, "RoomPortal", theme, plan, "world/portal_room");
}

// Both mouths are in one room, so a duct that has jammed strands nobody.
void PlaceDuct(Object& room, const Data& plan) {
    plan.AllowOnly({"between", "jamsAfter"});
    // The two x positions, the left one first, as people come out towards the middle: {-3, 5}
    // brings them out at -1.8 and 3.8.
    const Vec2 ends = plan["between"].Vector();
    Portal& left = AddDuctMouth(room, "LeftDuct", ends.x, DUCT_EXIT, Portal::UNLIMITED);
    // The limit is put on the right mouth alone; the left one is unlimited.
    Portal& right = AddDuctMouth(room, "RightDuct", ends.y, -DUCT_EXIT, plan["jamsAfter"].Int(Portal::UNLIMITED));
    LinkPortals(left, right);
}

void PlaceDoor(Object& room, const Data& plan) {
    plan.AllowOnly({"kind", "x", "locked", "open"});
    const bool isSide = plan["kind"].OneOf({"side", "lattice"}) == 0;
    const Data kit = PlaceKits()["doors"][plan["kind"].String()];
    // The origin is on the floor, so the shapes below need no shift and the button is given a
    // height of 0.
    Object& object = room.AddChild("Door", {plan["x"].Float(), 0});
    AddLook(object, "Frame", kit["frame"]);
    AddTrigger(object, "Trigger", DOORWAY.Grown({0.4f, 0}));
    object.Add<AudioSource>().Spatial = true;

    Door& door = isSide ? AddSideDoor(object, kit) : AddLatticeDoor(object, kit);
    // Both kinds of door get the same solid shape, on a child of its own apart from the look.
    door.BlockCollider = AddSolid(object.AddChild("Block"), "Door", DOOR_LEAF);
    door.IsOpen = plan["open"].Bool(false);
    door.NeedKey = plan["locked"].Bool(false);
    // Reads NeedKey, so that must be set first; it also decides whether a lock is drawn.
    door.ClickButton = AddClickButton(object, 0, door.NeedKey ? ui::icons::KEYCARD : ui::icons::HAND);
    if (door.NeedKey) door.Lock = AddLook(object, "Lock", kit["lock"]);
}

} // namespace game
