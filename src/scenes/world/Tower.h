#pragma once

#include "core/Game.h"

namespace game {

class CameraRig;
class LevelGenerator;

/// Registers the pick-ups under "LootableItems/", then "Zombies/<kind>", "Corridors/<name>" and "Lifts/EndLift". The
/// items' templates have to be registered by the time one is loaded.
void RegisterWorldTemplates();

/// Adds the shop room, the generator of the floor and the camera to the scene being built, and puts the hero in the
/// shop. The room, and the floor that is generated in the first frames, ask the container for the `ShopPresenter`.
CameraRig& BuildTower(Object& hero);

/// As much of that as needs no services: the generator, and the shop room without its counter and offers.
LevelGenerator& BuildFloors(Object& hero);

} // namespace game
