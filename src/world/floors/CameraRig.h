#pragma once

#include "core/Game.h"

namespace game {

class Room;

/// Moves the camera on its object after the player: smoothly, never past the ends of his room but to keep him clear of
/// what covers the screen there, and by a cut when he turns up in another.
class CameraRig final : public Component {
public:
    explicit CameraRig(Ref<Object> target) : _target(std::move(target)) {}

    /// Boxes on the screen, in interface pixels, that must not hide the player where a room ends: the controls under
    /// the thumbs, as they are laid out now. None while a window hides them, and the framing then stays as it was.
    std::function<std::vector<Rect>()> Covers;

    /// The farthest that the view goes past a room's end.
    static constexpr float MOST_BEYOND_END = 8;

private:
    void LateUpdate() override;
    /// How much of the screen's width the covers take on either side, across the player's figure.
    void MeasureCovers(float cameraY, bool cut);

    Ref<Object> _target;
    Ref<Room> _room;
    /// Where it would be with no walls.
    float _focus = 0;
    /// In world units.
    float _coveredLeft = 0, _coveredRight = 0;
    bool _measured = false;
};

} // namespace game
