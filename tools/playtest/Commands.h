#pragma once

#include "engine/base/Data.h"
#include "playtest/Playthrough.h"
#include "playtest/climb/Climb.h"

/// The subcommands, one to a file; main.cpp reads their options. Each adds its figures to `report`, which becomes the
/// last line of the output, and throws when it fails.
namespace playtest {

/// "-" is the standard input.
void RunScript(Playthrough& game, const std::string& path, Record& report);
void CheckAssets(Playthrough& game, Record& report);
void CopyItemId(Playthrough& game, const std::string& name, Record& report);
/// `only` is one of the gallery's folders, or empty for all.
void MakeGallery(Playthrough& game, const std::string& folder, const std::string& only, Record& report);
/// The scripts of the rounds that go wrong are left in `folder`.
void RunMonkey(const Playthrough& game, float minutes, const std::string& folder, Record& report);
void RunCrashes(Playthrough& game, int kills, Record& report);
void RunBenchmark(Playthrough& game, Record& report);
/// A bot plays from an empty save; docs/balance.md says how.
void Climb(Playthrough& game, const ClimbOptions& options, Record& report);
/// Compares the damage that each weapon deals a second with the figure on its card.
void MeasureWeapons(Playthrough& game, Record& report);

} // namespace playtest
