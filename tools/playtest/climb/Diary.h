#pragma once

#include "engine/base/Data.h"
#include "playtest/climb/Senses.h"

#include <map>
#include <set>

namespace playtest::climb {

/// Keeps the figures of a climb, and prints a line for each floor when it is first beaten. All that happened since the
/// last line, deaths and replays of lower floors too, goes to that floor's account.
class Diary {
public:
    Diary();

    /// Listens to a newly loaded scene.
    void Watch(const Senses& senses);
    void NoteShopping(int upkeep, double seconds);
    /// What he sets out with.
    void NoteGear(const Senses& senses);
    void NoteDeath();
    void NoteFloorBeaten(int floor);

    /// Replays included.
    int FloorsBeaten() const { return _floorsBeaten; }
    int DeathsOnThisFloor() const { return _floor.Deaths; }
    void Sum(Record& report) const;

private:
    struct Account {
        double Began = 0;
        double ShopSeconds = 0;
        float Damage = 0;
        int Deaths = 0;
        int Earned = 0;
        int Upkeep = 0;
        int KillsBefore = 0;
    };

    Account _floor;
    int _floorsBeaten = 0;
    int _coins = 0;
    std::string _gear;
    /// The floor of each.
    std::vector<int> _deaths;
    int _highest = 0;
    int _firstGunFloor = 0;
    std::map<std::string, int> _firstMet;
    std::set<std::string> _neverUsed;
};

} // namespace playtest::climb
