#pragma once

#include "playtest/Playthrough.h"

#include <filesystem>

namespace playtest {

/// Writes pictures of the game into a folder, and notes the faults of layout in the screens among them.
class Gallery {
public:
    Gallery(Playthrough& game, std::filesystem::path folder) : _game(game), _folder(std::move(folder)) {}

    void AddScreens();
    void AddFights();
    void AddCast();
    void AddCorridors();
    /// The hero against either wall of every room, with all the controls over the world. Fails, after the last
    /// picture, where a control covers him.
    void AddEnds();
    void AddRigs();
    void AddArcs();
    /// Notes the faults in what is on screen now.
    void Inspect(const std::string& picture);

    int Pictures = 0;
    /// Descriptions, by the widget's path.
    std::map<std::string, std::string> SmallTargets;
    std::map<std::string, std::string> ClippedTexts;
    /// Rows, columns and grids whose children do not fit, and controls that a panel or a control drawn over them covers
    /// in part, for a finger aimed at what shows of them lands on the other.
    std::map<std::string, std::string> Crowded;

private:
    void Take(const std::string& name);
    /// With a further picture for each screenful of a scroll view.
    void TakeScreen(const std::string& name);
    void FindCovered(const std::string& picture);

    Playthrough& _game;
    std::filesystem::path _folder;
};

} // namespace playtest
