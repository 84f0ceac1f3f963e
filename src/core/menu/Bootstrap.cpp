/*
 * On waking, starts the performance monitor first and then requests the named scene without
 * waiting for it to load.
 */
#include "core/menu/Bootstrap.h"

#include "engine/scene/Scenes.h"

namespace game {

Bootstrap::Bootstrap(std::string loadSceneName, PerformanceMonitor& performanceMonitor)
    : _loadSceneName(std::move(loadSceneName)), _performanceMonitor(performanceMonitor) {}

void Bootstrap::Awake() {
    _performanceMonitor->Initialize();
    Scenes::LoadAsync(_loadSceneName).Forget();
}

} // namespace game
