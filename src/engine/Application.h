#pragma once

#include "engine/base/Math.h"

#include <chrono>
#include <cstdint>
#include <functional>
#include <string>

namespace engine {

struct ApplicationSettings {
    /// Where progress is kept. Empty: in memory only.
    std::string savePath;
    std::uint64_t seed = 1;
    /// The system's clock when empty.
    std::function<std::chrono::system_clock::time_point()> wallClock;
    /// Shows the developers' panels.
    bool debug = false;
    /// In device pixels.
    int width = 1600;
    int height = 720;
    /// Device pixels to a point, which is a CSS pixel on a page.
    float pixelsPerPoint = 1;
    /// What a notch or rounded corners cover at the right and at the bottom, in device pixels.
    Vec2 unsafeBottomRight{0, 0};
};

/// One run of the game, from start to quit. It needs no screen and no sound device: whoever owns it hands it time and
/// touches, and draws it or not. There is one at a time, and the engine's free functions act on that one.
class Application {
public:
    explicit Application(ApplicationSettings settings = {});
    Application(const Application&) = delete;
    Application& operator=(const Application&) = delete;
    /// Unloads the scene, destroys what outlives scenes and commits the store.
    ~Application();

    static Application& Current();
    const ApplicationSettings& Settings() const { return _settings; }

    /// Runs all of a frame but its drawing.
    void Frame(float seconds);

    /// The window or page is hidden: fingers are released, sound stops, the store commits and frames do nothing. The
    /// wall-clock time that it stays hidden is counted in `Time::BackgroundSeconds`.
    void SetInBackground(bool inBackground);
    /// Stops the scene while something covers it: its physics, routines, updates, animators, tweens and sounds. What
    /// outlives scenes goes on in real time and takes touches, and scenes still load.
    void SetGamePaused(bool paused);
    bool IsGamePaused() const { return _gamePaused; }

    static std::string Version();
    static std::string EngineVersion();
    static bool IsDebug() { return Current()._settings.debug; }

private:
    void RunPhysicsSteps();
    void AnnouncePause();

    ApplicationSettings _settings;
    float _unsteppedSeconds = 0;
    bool _inBackground = false;
    std::chrono::system_clock::time_point _wentToBackground;
    bool _gamePaused = false;
    bool _pauseAnnounced = false;
};

} // namespace engine
