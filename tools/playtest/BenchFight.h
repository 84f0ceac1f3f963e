#pragma once

#include "playtest/Playthrough.h"

#include <deque>

namespace game {
class EnemyPresenter;
class WeaponItem;
} // namespace game

namespace playtest {

/// Puts a loaded automatic rifle into the save, with more rounds and durability than any benchmark uses.
void GiveEndlessRifle(Playthrough& game);

/// A hero who cannot die holds the trigger against a crowd of all kinds of zombies, in the floor's first corridor. As
/// with a spawner, the dead lie for a while and are then used again. A zombie that has had its blows is sent to the
/// back, or all would soon stand still in one spot, asleep to physics.
class BenchFight {
public:
    /// Takes the hero from the shop to the corridor.
    BenchFight(Playthrough& game, int crowd);
    BenchFight(const BenchFight&) = delete;
    BenchFight& operator=(const BenchFight&) = delete;
    ~BenchFight();

    /// Before each frame: brings the living back to their number, and pulls the trigger again after a reload.
    void KeepUp();
    /// The living that see the hero.
    int Engaged() const;

private:
    using Zombie = Ref<game::EnemyPresenter>;
    struct Fighter {
        Zombie Who;
        /// For how long it has been within reach of the hero, or dead.
        float Seconds = 0;
    };

    void Reinforce();
    Zombie NextZombie();
    void SendToTheBack(const Zombie& zombie) const;

    std::size_t _crowd;
    std::vector<std::string> _kinds;
    Ref<Object> _hero;
    Ref<game::WeaponItem> _rifle;
    Vec2 _trigger{0, 0};
    bool _firing = false;
    std::vector<Fighter> _living;
    std::deque<Fighter> _dead;
    std::size_t _made = 0;
};

} // namespace playtest
