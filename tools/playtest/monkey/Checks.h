#pragma once

#include "playtest/Playthrough.h"

/// What has to hold however the game is played. Each check throws a `Failure`.
namespace playtest {

/// From now on, after every frame: no debt, no clip over its capacity, no NaN, and nobody outside the walls.
void WatchInvariants(Playthrough& game);

/// With no finger down, sits out an advertisement and closes the windows. Then a living hero has to come to rest with
/// nothing locked or covered, and to be able to walk; a dead one has to be offered another try.
void ExpectNothingStuck(Playthrough& game);

/// Closes the game and starts it again, into the game scene.
void ExpectLoadoutSurvivesRestart(Playthrough& game);
/// Lets the game scene open and settle, if it is opening, and compares its loadout with one that `Loadout` gave.
void ExpectLoadout(Playthrough& game, const std::string& was);

} // namespace playtest
