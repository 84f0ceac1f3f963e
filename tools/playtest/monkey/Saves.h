#pragma once

#include "engine/storage/StoreBackend.h"
#include "playtest/monkey/Dice.h"

namespace playtest {

/// The save of a player who may be rich or poor, armed or not, and on any floor. A `favoured` one has gear and a
/// low floor, so that he gets to see its end. The game has to be running.
engine::StoreEntries RandomSave(Dice& dice, bool favoured);

} // namespace playtest
