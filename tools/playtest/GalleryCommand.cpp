/*
 * Runs the picture sets of a `Gallery`, all or the one that is named, then turns the faults they
 * noted into printed lines, figures in the report and a failure.
 */
#include "playtest/Commands.h"
#include "playtest/Gallery.h"

#include <iostream>

namespace playtest {

void Gallery::Take(const std::string& name) {
    // The name may hold a folder: "fights/slum" becomes fights/slum.png under `_folder`.
    _game.Shot(_folder / (name + ".png"));
    ++Pictures;
}

void MakeGallery(Playthrough& game, const std::string& folder, const std::string& only, Record& report) {
    // "ends" stands last because it can throw, and the other sets have been made by then.
    const std::pair<std::string, void (Gallery::*)()> sets[] = {
        {"screens", &Gallery::AddScreens}, {"fights", &Gallery::AddFights},
        {"cast", &Gallery::AddCast},       {"corridors", &Gallery::AddCorridors},
        {"rigs", &Gallery::AddRigs},       {"arcs", &Gallery::AddArcs},
        {"ends", &Gallery::AddEnds}};
    Gallery gallery(game, folder);
    for (const auto& [name, add] : sets) {
        if (!only.empty() && only != name) continue;
        std::cerr << name << "...\n";
        (gallery.*add)();
    }

    // A name that matches no set runs nothing, which shows here as a count of zero.
    if (gallery.Pictures == 0) throw Failure("there is no set of pictures called \"{}\"", only);
    for (const auto& [path, fault] : gallery.SmallTargets) fmt::print("small target: {} {}\n", path, fault);
    for (const auto& [path, fault] : gallery.ClippedTexts) fmt::print("clipped text: {} {}\n", path, fault);
    for (const auto& [path, fault] : gallery.Crowded) fmt::print("crowded: {} {}\n", path, fault);
    // The figures are set before the throw below, so a run with faults still reports them.
    report.Set("pictures", gallery.Pictures)
        .Set("small_targets", int(gallery.SmallTargets.size()))
        .Set("clipped_texts", int(gallery.ClippedTexts.size()))
        .Set("crowded", int(gallery.Crowded.size()));
    if (!gallery.SmallTargets.empty() || !gallery.ClippedTexts.empty() || !gallery.Crowded.empty())
        throw Failure("the screens have faults");
}

} // namespace playtest
