/*
 * Reads the physics set-up from data, registers the templates, and then gives each scene its name
 * and the function that builds it. Nothing is built here: the scene functions are handed over to
 * be called later. Registering comes before any scene is built, because scene code such as the
 * effect pools looks its templates up by path.
 */
#include "scenes/Setup.h"

#include "core/Game.h"
#include "engine/base/Data.h"
#include "engine/physics/Physics.h"
#include "engine/scene/Scenes.h"
#include "scenes/game/Effects.h"
#include "scenes/game/GameScene.h"
#include "scenes/game/Hud.h"
#include "scenes/menu/MenuScene.h"
#include "scenes/menu/StartupScene.h"
#include "scenes/templates/Items.h"
#include "scenes/world/Tower.h"

namespace game {

namespace {

void DefinePhysics() {
    const Data physics = Data::Load("data/physics.json");
    physics.AllowOnly({"gravity", "layers"});

    // All names are gathered before any pair is checked, so a layer may name one that stands
    // further down in the data.
    std::vector<std::string> names;
    for (const auto& layer : physics["layers"].Members()) names.push_back(layer.first);

    std::vector<std::pair<std::string, std::string>> pairs;
    for (const auto& [name, meets] : physics["layers"].Members()) {
        for (const Data& other : meets.Items()) {
            if (std::find(names.begin(), names.end(), other.String()) == names.end()) other.Fail("is no layer");
            // If two layers each name the other, the pair goes in twice, once in each order.
            pairs.emplace_back(name, other.String());
        }
    }
    Physics::DefineLayers(names, pairs);
    Physics::SetGravity(physics["gravity"].Vector());
}

void RegisterTemplates() {
    RegisterEffects();
    items::RegisterTemplates();
    RegisterHudTemplates();
    RegisterWorldTemplates();
}

} // namespace

void RegisterGame() {
    DefinePhysics();
    RegisterTemplates();
    Scenes::Register("Startup", BuildStartupScene);
    Scenes::Register("MainMenu", BuildMenuScene);
    Scenes::Register("Game", BuildGameScene);
}

} // namespace game
