#pragma once

#include "core/Game.h"

namespace game {

class Room;

/// Moves the camera on its object after the player: smoothly, never past the ends of his room, and by a cut when he
/// turns up in another.
class CameraRig final : public Component {
public:
    explicit CameraRig(Ref<Object> target) : _target(std::move(target)) {}

private:
    void LateUpdate() override;

    Ref<Object> _target;
    Ref<Room> _room;
    /// Where it would be with no walls.
    float _focus = 0;
};

} // namespace game
