#pragma once

#include "core/Game.h"
#include "engine/ui/PerformanceMonitor.h"

namespace game {

/// Starts the performance monitor and hands over from the start-up scene to the next.
class Bootstrap final : public Component {
public:
    Bootstrap(std::string loadSceneName, PerformanceMonitor& performanceMonitor);

private:
    void Awake() override;

    std::string _loadSceneName;
    Ref<PerformanceMonitor> _performanceMonitor;
};

} // namespace game
