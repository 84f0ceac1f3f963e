/*
 * Assembles the world around the hero: the shop room, the generator of the floors and the camera.
 * RegisterWorldTemplates has to run first, because BuildFloors loads the lift and the corridors by
 * their paths. BuildTower then calls BuildFloors, furnishes the shop it made, and adds the camera
 * last, when the hero already stands at his spawn point.
 */
#include "scenes/world/Tower.h"

#include "engine/Application.h"
#include "engine/graphics/Camera.h"
#include "engine/scene/Scenes.h"
#include "inventory/shop/ShopCollisionZone.h"
#include "scenes/ads/Rewards.h"
#include "scenes/world/Loot.h"
#include "scenes/world/Passages.h"
#include "scenes/world/Pieces.h"
#include "scenes/world/Rooms.h"
#include "scenes/world/Zombies.h"
#include "world/floors/CameraRig.h"
#include "world/floors/LevelGenerator.h"
#include "world/floors/PortalConnectionsVisualizer.h"
#include "world/portals/LiftPortal.h"

namespace game {

namespace {

constexpr const char* END_LIFT = "Lifts/EndLift";
/// The widest corridor, and room for the layers that reach beyond its ends.
constexpr Vec2 CORRIDOR_SPACING{130, 0};
/// Sets a side corridor apart from the one it branches off.
constexpr Vec2 SIDE_CORRIDOR_GAP{30, 0};

// Read by both steps of building the shop, the bare room and its furniture, which may run apart.
Data ShopPlan() {
    return Data::Load("data/places/shop.json");
}

// The shop is a single room that is also a Corridor, so the generator can hold it as one. It has
// no portals, and its two lifts take their place.
Corridor& BuildShopRoom(Object& hero) {
    const Data plan = ShopPlan();
    // This list has to cover what FurnishShop reads too, since the plan is checked nowhere else.
    plan.AllowOnly({"theme", "style", "width", "spawnPoint", "levelLift", "mainLift", "counter", "coinStand",
                    "restSpot", "pickups", "decor"});
    Object& room = Scenes::Create("ShopRoom");
    BuildRoom(room, PlaceKits()["themes"][plan["theme"].String()], plan);
    HoldThemePictures(room, plan["theme"]);
    // The point is given in the room's space, and the child's Position turns it into one in the
    // scene.
    hero.SetPosition(room.AddChild("SpawnPoint", {plan["spawnPoint"].Float(), 0}).Position());

    auto& shop = room.Add<Corridor>();
    shop.LevelLift = AddLift(room.AddChild("LevelLift", {plan["levelLift"].Float(), LIFT_HEIGHT}), false);
    shop.ShopLift = AddLift(room.AddChild("MainLift", {plan["mainLift"].Float(), LIFT_HEIGHT}), true);
    return shop;
}

// Kept out of BuildShopRoom so that BuildFloors can do without the services that the counter and
// the offers ask for.
void FurnishShop(Object& room) {
    const Data plan = ShopPlan();
    const auto place = [&](const char* name, const Data& piece) -> Object& {
        return AddLook(room, name, piece["look"], {piece["x"].Float(), 0});
    };
    Object& counter = place("Counter", plan["counter"]);
    // The zone is given in the room's space and the trigger needs the counter's: with the counter
    // at 8, a zone of [6, 10] becomes -2 to 2.
    AddTrigger(counter, "Trigger", ReadSpan(plan["counter"]["zone"]).Moved(-counter.LocalPosition()));
    counter.Add<ShopCollisionZone>();
    AddCoinOffer(place("CoinStand", plan["coinStand"]), plan["coinStand"]);
    AddRestOffer(place("RestSpot", plan["restSpot"]), plan["restSpot"]);
}

// Floors, corridors and sideCorridors are pairs of a lowest and a highest value. What the data
// calls a side corridor is a closed one in the config, and plain corridors are the additional
// ones. A chance outside 0 to 1 is refused.
CorridorSpawnConfig ReadSpawnConfig(const Data& row) {
    row.AllowOnly({"floors", "corridors", "corridorChance", "sideCorridors", "sideChance"});
    return {.MinStage = row["floors"].At(0).Int(),
            .MaxStage = row["floors"].At(1).Int(),
            .MinClosedCorridorsPerLevel = row["sideCorridors"].At(0).Int(),
            .MaxClosedCorridorsPerLevel = row["sideCorridors"].At(1).Int(),
            .ClosedCorridorChance = row["sideChance"].FloatWithin(0, 1),
            .MinAdditionalCorridorsPerLevel = row["corridors"].At(0).Int(),
            .MaxAdditionalCorridorsPerLevel = row["corridors"].At(1).Int(),
            .AdditionalCorridorChance = row["corridorChance"].FloatWithin(0, 1)};
}

// The theme's kit lists its corridors by the names of their plan files, and a name without a
// template is reported at its place in that list.
LevelGenerator::Templates LoadCorridors(std::string_view theme) {
    LevelGenerator::Templates templates;
    for (const Data& name : PlaceKits()["themes"][theme]["corridors"].Items())
        templates.push_back(LoadTemplate<Corridor>("Corridors/" + name.String(), name));
    return templates;
}

CameraRig& BuildCamera(Object& hero) {
    Object& camera = Scenes::Create("Camera");
    camera.Add<Camera>().Background = colors::INK;
    camera.Add<ImpulseSource>();
    return camera.Add<CameraRig>(hero);
}

} // namespace

// The builders find one another by path when they run: a zombie loads the pick-ups it drops, and a
// corridor loads pick-ups and zombies. So all of them have to be registered before the first is
// loaded.
void RegisterWorldTemplates() {
    RegisterPickups();
    RegisterZombies();
    RegisterCorridors();
    Resources::Register(END_LIFT, [](Object& object) { AddLift(object, false); });
}

LevelGenerator& BuildFloors(Object& hero) {
    Corridor& shop = BuildShopRoom(hero);
    auto& generator = Scenes::Create("LevelGenerator").Add<LevelGenerator>(hero);
    // The developers' build lists the floor's links in the log.
    generator.GetObject().Add<PortalConnectionsVisualizer>().DebugMode = Application::IsDebug();
    // BuildTower gets the shop back from here to furnish it.
    generator.ShopObject = shop;
    for (const Data& row : Data::Load("data/floors.json").Items())
        generator.SpawnConfigs.push_back(ReadSpawnConfig(row));
    // Empty unless RegisterWorldTemplates has run, as that is where this path gets its builder.
    generator.LiftTemplate = Resources::Load<LiftPortal>(END_LIFT);
    generator.PrisonCorridorTemplates = LoadCorridors("prison");
    generator.WalkPrisonCorridorTemplates = LoadCorridors("walkway");
    generator.TechCorridorTemplates = LoadCorridors("tech");
    generator.SlumCorridorTemplates = LoadCorridors("slum");
    // The first corridor is put as far out as later ones are set apart, 130 units, which leaves
    // the space before it to the shop room.
    generator.FirstSpawnPosition = generator.SpawnOffset = CORRIDOR_SPACING;
    generator.SpawnClosedOffset = SIDE_CORRIDOR_GAP;
    return generator;
}

CameraRig& BuildTower(Object& hero) {
    FurnishShop(BuildFloors(hero).ShopObject->GetObject());
    return BuildCamera(hero);
}

} // namespace game
