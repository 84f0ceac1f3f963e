#pragma once

#include "engine/scene/Object.h"

namespace engine {

class TouchArea;

enum class TouchPhase { Began, Moved, Stationary, Ended, Cancelled };

struct Touch {
    /// Any number that tells it from the other fingers that are down.
    int Finger = 0;
    TouchPhase Phase = TouchPhase::Began;
    /// In interface pixels.
    Vec2 Position{0, 0};
};

namespace Input {

/// The mouse, with its left button down, is this finger.
inline constexpr int MOUSE = -1;

/// This frame's fingers that came down on no widget, oldest first. Each is seen `Began` for one frame and `Ended` or
/// `Cancelled` for a later one.
const std::vector<Touch>& WorldTouches();

// For the platform and for tests. What is posted is delivered at the start of the next frame.
void Post(const Touch& touch);
void PostKey(std::string key, bool down);
void PostWheel(Vec2 position, float notches);

/// The object whose widget a finger at this point would come down on; false when it would reach the world.
Ref<Object> ObjectAt(Vec2 position);
/// How far from its middle, across and up and down, a finger still comes down on this area: its widget, grown to the
/// least size as far as its neighbours and the screen allow. Of no size when it is hidden or covered.
Rect TouchRect(const TouchArea& area);

} // namespace Input

} // namespace engine
