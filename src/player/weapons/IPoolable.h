#pragma once

#include "core/Game.h"

namespace game {

/// Something that says when it is ready to go back to its pool.
class IPoolable {
public:
    Event<> OnDeactivate;

    virtual void Deactivate() = 0;

protected:
    ~IPoolable() = default;
};

} // namespace game
