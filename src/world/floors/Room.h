#pragma once

#include "core/Game.h"

namespace game {

/// A space between two end walls, and what the camera may show of it. Its origin is at its left end, on the floor.
class Room final : public Component {
public:
    explicit Room(float width) : _width(width) {}

    /// False when the point lies in none.
    static Ref<Room> At(Vec2 point);

    /// In the world.
    Rect Bounds() const;
    /// A child that slides by as the camera moves: below 1 it seems farther off than the room, above 1 nearer.
    void AddLayer(Object& layer, float parallax) { _layers.push_back({layer, parallax}); }
    void ShowFrom(float cameraX) const;

private:
    struct SlidingLayer {
        Ref<Object> Tiles;
        float Parallax;
    };

    float _width;
    std::vector<SlidingLayer> _layers;
};

} // namespace game
