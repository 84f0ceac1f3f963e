#pragma once

#include "engine/storage/StoreBackend.h"
#include "playtest/monkey/Dice.h"

namespace playtest {

/// The save of a player who may be rich or poor, armed or not, and on any floor. The game has to be running.
engine::StoreEntries RandomSave(Dice& dice);

} // namespace playtest
