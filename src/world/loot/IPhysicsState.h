#pragma once

#include "core/Game.h"

namespace game {

/// Something that falls for a while and then lies still.
class IPhysicsState {
public:
    virtual void SimulatePhysics() = 0;
    virtual void DisablePhysics(bool destroyRigidbody) = 0;
    virtual Ref<Body> Rigidbody() const = 0;

protected:
    ~IPhysicsState() = default;
};

} // namespace game
