/*
 * Builds rooms and whole corridors from their plans. RegisterCorridors stores a builder for each
 * plan file; when it runs, BuildCorridor stacks the rooms, has BuildRoom fill each of them, and
 * then adds the room's portals, pairing those that lead to each other. BuildRoom starts with the
 * shell of layers, floor and end walls, and goes on to decor and contents. It can be used without
 * a corridor plan, because the portals stay outside it.
 */
#include "scenes/world/Rooms.h"

#include "engine/base/Assets.h"
#include "engine/graphics/Atlas.h"
#include "engine/graphics/HeldPages.h"
#include "scenes/world/Loot.h"
#include "scenes/world/Passages.h"
#include "scenes/world/Pieces.h"
#include "scenes/world/Zombies.h"
#include "world/floors/CameraRig.h"
#include "world/floors/Corridor.h"
#include "world/floors/Room.h"
#include "world/portals/CorridorPortal.h"
#include "world/portals/RoomPortal.h"

#include <map>

namespace game {

namespace {

/// A corridor's rooms lie above one another, out of each other's sight.
constexpr float STOREY = 30;
/// Half the widest view.
constexpr float HALF_VIEW = 11;
/// From a room's end to the face of its wall.
constexpr float WALL_INSET = 1;
// Of the floor and of the end walls, so that they overlap at the corners.
constexpr float THICKNESS = 4;
constexpr float WALL_HEIGHT = 16;

// A room 20 wide with a step of 4 and a parallax of 0.5 gets tiles from x = -12 to 20: the margin
// is 11, the first index is floor(-11 / 4) = -3, and the last start has to lie below 20 * 0.5 + 11
// = 21. With a parallax of 1 there is no margin, and the tiles run from 0 to 16.
void AddLayer(Room& room, const Data& layer, float width) {
    layer.AllowOnly({"sprites", "step", "parallax", "order"});
    const float step = layer["step"].Float();
    const float parallax = layer["parallax"].Float();
    const int order = layer["order"].Int();
    std::vector<Sprite> sprites;
    for (const Data& sprite : layer["sprites"].Items()) sprites.push_back(Sprite::Load(sprite));
    // Has to come before the loop below, which would never end with a step of 0 and would divide
    // by zero without sprites.
    if (sprites.empty() || step <= 0) layer.Fail("needs sprites, and a step above 0");

    Object& tiles = room.GetObject().AddChild("Layer");
    const bool slides = parallax != 1;
    // A layer with a parallax of 1 moves with the room like any other child, so the room need not
    // know of it.
    if (slides) room.AddLayer(tiles, parallax);
    const float margin = slides ? HALF_VIEW : 0;
    const int count = static_cast<int>(sprites.size());
    // The remainder of a negative index is negative in C++, so the count is added before the
    // second one: with 3 sprites, index -1 gives (-1 + 3) % 3 = 2, and the pattern runs on
    // unbroken to the left of 0.
    for (int i = static_cast<int>(std::floor(-margin / step)); float(i) * step < width * parallax + margin; ++i)
        tiles.AddChild("Tile", {float(i) * step, 0}).Add<SpriteRenderer>(sprites[(i % count + count) % count], order);
}

/// The masonry behind an end wall, as far out as the camera may look past it (and a shake further), from the wall's
/// right side leftwards.
void AddFarSide(Object& wall, const Data& picture) {
    picture.AllowOnly({"sprite", "order"});
    const Sprite sprite = Sprite::Load(picture["sprite"]);
    const float step = sprite.Bounds().Size().x;
    // A step of 0 would keep the loop below from ending.
    if (step <= 0) picture.Fail("has no width");
    Object& masonry = wall.AddChild("FarSide");
    for (float x = 0; x > -(CameraRig::MOST_BEYOND_END + 1); x -= step)
        masonry.AddChild("Tile", {x, 0}).Add<SpriteRenderer>(sprite, picture["order"].Int());
}

// A room runs from x = 0 to its width, with the top of the floor at y = 0. The Room component
// comes first, because the sliding layers are handed to it.
void AddShell(Object& object, const Data& style, float width) {
    auto& room = object.Add<Room>(width);
    for (const Data& layer : style["layers"].Items()) AddLayer(room, layer, width);
    AddSolid(object.AddChild("Floor"), "Floor", {{-THICKNESS, -THICKNESS}, {width + THICKNESS, 0}});

    // In the wall's own space this spans x from -3 to 1, so in a room 20 wide the walls leave the
    // stretch from 1 to 19 free. It starts below 0 to leave no gap at the floor.
    const Rect wall{{WALL_INSET - THICKNESS, -1}, {WALL_INSET, WALL_HEIGHT}};
    Object& left = AddLook(object, "LeftWall", style["endWall"]);
    Object& right = AddLook(object, "RightWall", style["endWall"], {width, 0});
    // Mirroring turns the picture, the box and the masonry around together, so what is laid out
    // for the left end also serves the right one.
    right.SetScale({-1, 1});
    for (Object* end : {&left, &right}) {
        AddSolid(*end, "Walls", wall);
        AddFarSide(*end, style["beyond"]);
    }
}

// `decor` gives the places for each name of a dressing. The theme's own look of that name goes
// before the one shared by all themes.
void AddDressing(Object& room, const Data& theme, const Data& decor) {
    Object& dressing = room.AddChild("Dressing");
    for (const auto& [name, places] : decor.Members()) {
        const Data look = theme["decor"][name] ? theme["decor"][name] : PlaceKits()["decor"][name];
        if (!look) places.Fail("is no dressing of this theme");
        for (const Data& x : places.Items()) AddLook(dressing, "Prop", look, {x.Float(), 0});
    }
}

/// The room portals that wait for their other halves, by the room they are in and the room they lead to.
using LooseEnds = std::map<std::pair<std::string, std::string>, Ref<RoomPortal>>;

// A portal in room A to room B looks for a waiting entry (B, A). Finding none, it waits as (A, B)
// until B's portal to A takes that entry out and links the two. A second portal from A to B in the
// meantime finds its place taken, and fails.
void AddPortal(Corridor& corridor, Object& room, const Data& theme, const Data& plan, LooseEnds& looseEnds) {
    const std::string kind = plan["kind"].String();
    if (kind != "room") {
        CorridorPortal& portal = PlaceCorridorPortal(room, theme, plan);
        // A portal that needs a key becomes neither the start nor the end of the corridor. Of
        // several others of one kind, the last in the plan counts.
        if (!portal.NeedKey) (kind == "end" ? corridor.EndCorridorPortal : corridor.StartCorridorPortal) = portal;
        return;
    }
    RoomPortal& portal = PlaceRoomPortal(room, theme, plan);
    const std::string to = plan["to"].String();
    if (const auto back = looseEnds.extract({to, room.Name}))
        LinkPortals(portal, *back.mapped());
    else if (!looseEnds.emplace(std::pair(room.Name, to), portal).second)
        plan.Fail("is a second portal to the same room");
}

void BuildCorridor(Object& object, const Data& plan) {
    // In the order of the names given to OneOf below, whose result is compared with these.
    enum Kind { Starting, Plain, Side };
    plan.AllowOnly({"theme", "kind", "rooms"});
    const int kind = plan["kind"].OneOf({"starting", "plain", "side"});
    auto& corridor = object.Add<Corridor>();
    corridor.IsStartingCorridor = kind == Starting;
    corridor.IsClosedCorridor = kind == Side;

    const Data theme = PlaceKits()["themes"][plan["theme"].String()];
    HoldThemePictures(object, plan["theme"]);
    LooseEnds looseEnds;
    for (const Data& roomPlan : plan["rooms"].Items()) {
        roomPlan.AllowOnly(
            {"name", "style", "width", "portals", "duct", "doors", "containers", "pickups", "spawners", "decor"});
        // The child count is read before the new room is added, so with rooms as the only children
        // they lie at 0, 30, 60 and so on. The name matters too: portals find their other halves
        // by it.
        Object& room = object.AddChild(roomPlan["name"].String(), {0, STOREY * float(object.ChildCount())});
        BuildRoom(room, theme, roomPlan);
        for (const Data& portal : roomPlan["portals"].Items()) AddPortal(corridor, room, theme, portal, looseEnds);
    }
    // This can be judged only after the last room, since the other half may stand in any later
    // one. The message names the room that was led to, where the way back is lacking.
    if (!looseEnds.empty()) plan.Fail("no portal leads back from the room " + looseEnds.begin()->first.second);
    // An end portal is not demanded, so a corridor may be a dead end.
    if (!corridor.StartCorridorPortal) plan.Fail("has no way in");
}

} // namespace

// The shop is built by this as well, and its plan may not have doors, containers or spawners, so a
// list that is absent has to count as empty.
void BuildRoom(Object& room, const Data& theme, const Data& plan) {
    const Data style = theme["styles"][plan["style"].String()];
    if (!style) plan["style"].Fail("is no style of this theme");
    AddShell(room, style, plan["width"].Float());
    AddDressing(room, theme, plan["decor"]);

    if (const Data duct = plan["duct"]) PlaceDuct(room, duct);
    for (const Data& door : plan["doors"].Items()) PlaceDoor(room, door);
    for (const Data& container : plan["containers"].Items()) PlaceContainer(room, container);
    Object& pickups = room.AddChild("Pickups");
    for (const Data& pickup : plan["pickups"].Items()) PlacePickup(pickups, pickup);
    // The spawners stand in the room itself, and this child is where they are told to put their
    // zombies.
    Object& zombies = room.AddChild("Zombies");
    for (const Data& spawner : plan["spawners"].Items()) PlaceSpawner(room, zombies, spawner);
}

// The name of the theme is also the name of its folder in the atlas, so a misspelt theme fails
// here instead of holding nothing.
void HoldThemePictures(Object& place, const Data& name) {
    if (Atlas::Get().PagesOf(name.String()).empty()) name.Fail("has no pictures of its own in art/" + name.String());
    place.Add<HeldPages>(std::vector{name.String()});
}

// The plan is read when the builder runs, so a mistake in it shows when that corridor is loaded
// and not at registration.
void RegisterCorridors() {
    for (const std::string& name : Assets::List("data/places/corridors", ".json"))
        Resources::Register("Corridors/" + name, [name](Object& object) {
            BuildCorridor(object, Data::Load("data/places/corridors/" + name + ".json"));
        });
}

} // namespace game
