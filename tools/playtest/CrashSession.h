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

/// Opens a save as the game does. Throws when it is damaged.
Snapshot ReadSave(const std::string& path);
/// Whether a save left by a kill is the store as the frame that was cut short committed it, and not as it stood after
/// the last finished frame. Throws when it is neither.
bool IsOfTheUnfinishedFrame(const Snapshot& save, const Snapshot& committed, const Snapshot& unfinished);

/// What a button of the shop trades, and for what.
struct Purchase {
    /// From the open shop to the button, and back.
    const char* Approach;
    const char* Button;
    const char* Leave;
    /// The key of what is bought.
    const char* Goods;
    const char* Currency = "Coins";
};

/// Goes from the open shop to the button, presses it, and goes back. Fails unless the press takes the price and hands
/// over the goods in one frame, which asks for the save, and nothing follows in the frames after it.
void Buy(Playthrough& game, const Purchase& purchase);

/// Writes the keys that a session starts from.
void PrepareSession(Playthrough& game);
/// Starts the game, makes purchases of every kind in an order that the seed picks, changes floors and fights, all by
/// touch. Fails when a purchase is not made and saved within a single frame.
void PlaySession(Playthrough& game);

} // namespace playtest
