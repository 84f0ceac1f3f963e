#pragma once

#include "core/Game.h"

namespace game {

/// Turns the contacts of its object's collider into events, to which a zone subscribes while it is enabled. An object
/// carries at most one zone.
class CollisionZone : public Component {
public:
    Event<Collider&> onTriggerEnter2D;
    Event<Collider&> onTriggerExit2D;
    Event<const Collision&> onCollisionEnter2D;
    Event<const Collision&> onCollisionExit2D;

protected:
    CollisionZone() = default;

    void OnTriggerEnter(Collider& other) override { onTriggerEnter2D.Raise(other); }
    void OnTriggerExit(Collider& other) override { onTriggerExit2D.Raise(other); }
    void OnCollisionEnter(const Collision& collision) override { onCollisionEnter2D.Raise(collision); }
    void OnCollisionExit(const Collision& collision) override { onCollisionExit2D.Raise(collision); }
};

} // namespace game
