#pragma once

#include <memory>

namespace engine {

/// The yardstick of the benchmark: a plain Box2D world with copies of the running scene's bodies and walls, as they
/// are when it is made. Not for the game.
class BarePhysics {
public:
    BarePhysics();
    ~BarePhysics();

    /// Gives each copy its original's place and velocity. It sleeps while the original sleeps and stays where it is.
    void Follow();
    /// Box2D's own step, and nothing else.
    void Step();

private:
    struct Copies;
    std::unique_ptr<Copies> _copies;
};

} // namespace engine
