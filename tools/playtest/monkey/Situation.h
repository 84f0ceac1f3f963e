#pragma once

#include "engine/scene/Container.h"
#include "engine/scene/Scenes.h"
#include "playtest/Sight.h"
#include "world/floors/Room.h"

/// How things stand in the game scene.
namespace playtest {

template <class T>
T& Service() {
    return Scenes::ActiveContainer().Resolve<T>();
}

/// In the game scene, with the loadout back on the hero.
bool IsInPlay();
/// In the game scene, with the loadout still on its way back.
bool IsOpening();
bool HeroIsDead();
bool AdIsShowing();
/// To the nearest zombie on its feet, signed like x; infinite when there is none on this storey.
float WayToNearestZombie();
/// The controls that a finger would come down on now.
std::vector<Ref<Object>> ReachableControls();
/// The controls that are shown, whether or not anything lies over them.
std::vector<Ref<Object>> ShownControls();
/// The middle of what is seen of a widget.
Vec2 MiddleOf(const Object& widget);

/// All that a restart has to bring back, a line for each thing.
std::string Loadout();

} // namespace playtest
