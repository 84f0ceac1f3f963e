#pragma once

#include "playtest/Playthrough.h"
#include "playtest/monkey/Dice.h"

#include <ostream>

namespace playtest {

/// Plays at random, with several fingers. Pure chance would hardly ever leave the shop room, so it has moods that lead
/// it to the counter, through the floors and into fights. All that it does is a line of a script, which it writes
/// down before it plays it.
class Monkey {
public:
    /// How often it has done what; in frames, where it has been.
    using Tally = std::map<std::string, int>;

    Monkey(Playthrough& game, std::uint64_t seed, std::ostream& script, Tally& tally);

    /// Starts the game on a random screen, with a random save.
    void Begin();
    /// Has the checks of Checks.h made from now on.
    void Watch();
    void PlayFor(float seconds);

private:
    enum class Mood { Shopping, Raiding, Rummaging, Loitering, Mashing, Idling };

    struct Finger {
        Vec2 Position{0, 0};
        int BeatsLeft = 0;
    };

    template <class... Args>
    void Do(fmt::format_string<Args...> format, Args&&... args) {
        Play(fmt::format(format, std::forward<Args>(args)...));
    }
    void Play(const std::string& line);
    void Count();

    void Beat();
    void ChangeMood();
    void Act();
    void Interrupt();
    void Restart();
    void CompareRestart();
    void DropSomething();

    /// True once he stands at the goal.
    bool Approach();
    void ChooseGoal();
    void Raid();
    void Fight(float way);

    void Touch(Vec2 position, int beats);
    void Touch(std::string_view control, int beats = 1);
    void TouchAnyControl();
    void Swipe();
    void Move(int id, Vec2 position);
    void MoveFingers();
    void Lift(int id);
    void LiftAll();
    Vec2 AnyPoint();

    Playthrough& _game;
    Dice _dice;
    std::ostream& _script;
    Tally& _tally;
    bool _watching = false;
    /// Hardly cares for the shop.
    bool _isRaider = false;
    float _frameSeconds = 1.0f / 60;
    double _secondsPlayed = 0;

    Mood _mood = Mood::Idling;
    double _moodEnds = 0;
    Ref<Object> _goal;
    Ref<Object> _hero;
    bool _wasDead = false;
    bool _sawAd = false;
    std::vector<Ref<Object>> _controls;
    std::map<int, Finger> _fingers;
    int _lastFinger = 1000;
};

} // namespace playtest
