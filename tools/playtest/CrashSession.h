#pragma once

#include "playtest/Playthrough.h"

namespace playtest {

/// All keys, with their values as text.
using Snapshot = std::map<std::string, std::string>;

Snapshot TakeSnapshot();
/// The same, but a running timer, which writes its record in every frame, counts only as being there.
Snapshot TakeProgress();
/// Names the keys that differ, with both values.
std::string Differences(const Snapshot& from, const Snapshot& to);

/// Writes the keys that a session starts from.
void PrepareSession(Playthrough& game);
/// Starts the game, makes purchases of every kind in an order that the seed picks, changes floors and fights, all by
/// touch. Fails when a purchase is not made and saved within a single frame.
void PlaySession(Playthrough& game);

} // namespace playtest
