#pragma once

#include "core/Game.h"
#include "engine/graphics/Sprite.h"

namespace game {

/// A thrown grenade. Its template is also the item that slots, pick-ups and shop rows hold.
class BaseGrenade : public Component {
public:
    engine::Sprite Sprite;
    std::string Name;
    /// The throw's impulse, and the most that its angular impulse can be.
    float ThrowForce = 0;
    float SpinForce = 0;

protected:
    BaseGrenade() = default;
};

} // namespace game
