#pragma once

#include "engine/scene/Object.h"

namespace engine {

class Text;

/// Frame rate, frame time and draw calls in a corner of the screen, in a debug run only.
class PerformanceMonitor final : public Component {
public:
    /// Builds the display and keeps it across scenes.
    void Initialize();

private:
    void Update() override;

    Ref<Text> _label;
    float _seconds = 0;
    float _longestFrame = 0;
    int _frames = 0;
};

} // namespace engine
