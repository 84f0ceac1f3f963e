#pragma once

#include "engine/Application.h"
#include "engine/platform/Window.h"
#include "engine/ui/Input.h"

#include <set>

union SDL_Event;
struct SDL_TouchFingerEvent;
struct SDL_WindowEvent;

namespace engine {

class Speakers;

/// Runs an application in a window, with sound if there is a device, until the player closes it. `start` loads the
/// first scene. Whatever keeps the game from starting is thrown; a later scene that cannot be built is logged, and
/// gives false. On the page this returns as soon as the game runs.
bool RunInWindow(const WindowSettings& window, const ApplicationSettings& application,
                 const std::function<void()>& start);

/// Hands the window's events and the real time to the application, and shows the result.
class GameLoop {
public:
    GameLoop(const WindowSettings& window, const ApplicationSettings& application, const std::function<void()>& start);
    ~GameLoop();

    /// False when the player has closed the window, or the game cannot go on.
    bool Frame();

    Window& GetWindow() { return _window; }
    bool IsHidden() const { return _hidden; }
    void SetHidden(bool hidden);
    void PostTouch(int finger, TouchPhase phase, Vec2 position);
    /// What a notch or rounded corners may cover, in device pixels.
    void SetUnsafeMargins(Vec2 topLeft, Vec2 bottomRight);
    /// How many of the window's points make a point, which is a CSS pixel on a page.
    void SetPointsPerPoint(float points);

private:
    using SteadyClock = std::chrono::steady_clock;

    void FitScreen();
    void PreloadSomething();
    void Handle(const SDL_Event& event);
    void Handle(const SDL_WindowEvent& event);
    Vec2 FromWindow(int x, int y) const;
    void PostFinger(const SDL_TouchFingerEvent& event, TouchPhase phase);
    void CancelFingers();

    Window _window;
    Application _application;
    std::unique_ptr<Speakers> _speakers;
    std::vector<std::string> _soundsToPreload;
    std::vector<std::string> _templatesToPreload;
    std::set<int> _fingersDown;
    SteadyClock::time_point _lastFrame = SteadyClock::now();
    Vec2 _outputSize{0, 0};
    Vec2 _unsafeTopLeft{0, 0};
    Vec2 _unsafeBottomRight{0, 0};
    float _pointsPerPoint = 1;
    bool _hidden = false;
};

} // namespace engine
