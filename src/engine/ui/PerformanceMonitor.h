#pragma once

#include "engine/scene/Object.h"

namespace engine {

/// Frame rate, frame time and draw calls in a corner of the screen, in a debug run only.
class PerformanceMonitor final : public Component {
public:
    /// Builds the display and keeps it across scenes.
    void Initialize();
};

} // namespace engine
