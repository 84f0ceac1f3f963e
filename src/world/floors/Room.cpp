/*
 * Finds the room at a point, gives its extent in the world and shifts its layers with the camera.
 */
#include "world/floors/Room.h"

#include "engine/scene/Scenes.h"

namespace game {

namespace {
constexpr float BOTTOM = -2.3f;
constexpr float TOP = 6.7f;
} // namespace

Ref<Room> Room::At(Vec2 point) {
    for (const auto& room : Scenes::FindAll<Room>())
        if (room->Bounds().Contains(point)) return room;
    return nullptr;
}

Rect Room::Bounds() const {
    return Rect{{0, BOTTOM}, {_width, TOP}}.Moved(GetObject().Position());
}

void Room::ShowFrom(float cameraX) const {
    const float along = cameraX - GetObject().Position().x;
    // With the camera 4 units along, a layer of parallax 0.25 moves 3 with it and so seems to
    // slide by 1.
    for (const SlidingLayer& layer : _layers) layer.Tiles->SetLocalPosition({along * (1 - layer.Parallax), 0});
}

} // namespace game
