/*
 * Turns SDL's events and the passing of real time into input and frames for the application. Each
 * frame first drains the event queue, then, unless the game is hidden, fits the screen to the
 * output, steps the application, draws, and preloads a little. The mouse, SDL's fingers and the
 * page's touches all go through one method, which keeps the set of fingers that are down. Hiding
 * the game or losing the focus cancels that set, and zeroing the stored output size makes the next
 * visible frame fit the screen again.
 */
#include "engine/platform/GameLoop.h"

#include "engine/audio/Speakers.h"
#include "engine/base/Assets.h"
#include "engine/base/Log.h"
#include "engine/graphics/Camera.h"
#include "engine/platform/Host.h"
#include "engine/scene/Resources.h"
#include "engine/scene/Scenes.h"

#include <SDL.h>

namespace engine {
namespace {

// The list must not be empty. Taking from the end shifts nothing, so the lists are worked through
// backwards.
std::string TakeLast(std::vector<std::string>& names) {
    std::string last = std::move(names.back());
    names.pop_back();
    return last;
}

} // namespace

GameLoop::GameLoop(const WindowSettings& window, const ApplicationSettings& application,
                   const std::function<void()>& start)
    : _window(window), _application(application), _speakers(Speakers::Open()), _pointsPerPoint(window.pointsPerPoint) {
    // Without speakers the list of sounds stays empty, and that alone keeps PreloadSomething from
    // using the null pointer.
    if (_speakers)
        _soundsToPreload = Assets::List("sounds", ".ogg");
    else
        Log::Warning("There is no sound device; the game plays in silence.");
    // Comes before `start`, so that the first scene is loaded with the screen's size already set.
    FitScreen();
    start();
    _templatesToPreload = Resources::List();
}

// Defined here because the header only declares Speakers, and a unique_ptr needs the whole type to
// delete it.
GameLoop::~GameLoop() = default;

bool GameLoop::Frame() {
    for (SDL_Event event; SDL_PollEvent(&event);) {
        if (event.type == SDL_QUIT) return false;
        Handle(event);
    }
    const auto now = SteadyClock::now();
    // Moves on in hidden frames too, so that the time spent hidden never reaches the application
    // as one long step.
    const auto last = std::exchange(_lastFrame, now);
    if (!_hidden) {
        FitScreen();
        _application.Frame(std::chrono::duration<float>(now - last).count());
        _window.GetRenderer().Draw();
        PreloadSomething();
    }
    return !Scenes::LoadFailed();
}

void GameLoop::FitScreen() {
    const Vec2 size = _window.GetRenderer().OutputSize();
    // Stores the new size and compares it with the old one in a single step, so an unchanged
    // output costs no resize.
    if (size == std::exchange(_outputSize, size)) return;
    // An output 1440 pixels high for a window of 720 points has 2 pixels to a window point; with 2
    // of those to a game point, that gives 4. The window's size is at least 1, so this never
    // divides by zero.
    const float pixelsPerPoint = size.y / _window.Size().y * _pointsPerPoint;
    Screen::Resize(int(size.x), int(size.y), _unsafeTopLeft, _unsafeBottomRight, pixelsPerPoint);
}

void GameLoop::SetUnsafeMargins(Vec2 topLeft, Vec2 bottomRight) {
    _unsafeTopLeft = topLeft;
    _unsafeBottomRight = bottomRight;
    // No real output has this size, so the next FitScreen takes up the margins even if the window
    // has not changed.
    _outputSize = {0, 0};
}

void GameLoop::SetPointsPerPoint(float points) {
    _pointsPerPoint = points;
    _outputSize = {0, 0};
}

// A little in each frame, so that the menu comes up at once and the first fight finds everything ready.
// A faulty file thus also ends the game at its start, and not on the floor that needs it.
void GameLoop::PreloadSomething() {
    // The renderer's own work goes first; once it has none left, each frame loads at most one
    // template and one sound.
    if (_window.GetRenderer().PreloadSome()) return;
    if (!_templatesToPreload.empty()) Resources::LoadObject(TakeLast(_templatesToPreload));
    if (!_soundsToPreload.empty()) _speakers->Preload(Sound::Load(TakeLast(_soundsToPreload)));
}

void GameLoop::Handle(const SDL_Event& event) {
    switch (event.type) {
    case SDL_FINGERDOWN: return PostFinger(event.tfinger, TouchPhase::Began);
    case SDL_FINGERMOTION: return PostFinger(event.tfinger, TouchPhase::Moved);
    case SDL_FINGERUP: return PostFinger(event.tfinger, TouchPhase::Ended);
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
        if (event.button.button != SDL_BUTTON_LEFT) return;
        return PostTouch(Input::MOUSE, event.button.state == SDL_PRESSED ? TouchPhase::Began : TouchPhase::Ended,
                         FromWindow(event.button.x, event.button.y));
    case SDL_MOUSEMOTION: return PostTouch(Input::MOUSE, TouchPhase::Moved, FromWindow(event.motion.x, event.motion.y));
    case SDL_MOUSEWHEEL:
        return Input::PostWheel(FromWindow(event.wheel.mouseX, event.wheel.mouseY), event.wheel.preciseY);
    case SDL_KEYDOWN:
    case SDL_KEYUP:
        // By position, so that A and D lie side by side on every layout.
        if (event.key.repeat) return;
        return Input::PostKey(SDL_GetScancodeName(event.key.keysym.scancode), event.key.state == SDL_PRESSED);
    case SDL_WINDOWEVENT: return Handle(event.window);
    case SDL_RENDER_DEVICE_RESET: return _window.GetRenderer().Reset();
    default: return;
    }
}

void GameLoop::Handle(const SDL_WindowEvent& event) {
    // Stands before the check below, so that fingers are cancelled on the page as well.
    if (event.event == SDL_WINDOWEVENT_FOCUS_LOST) CancelFingers(); // SDL itself lifts the keys
    if (host::RulesWindow()) return;
    switch (event.event) {
    case SDL_WINDOWEVENT_HIDDEN:
    case SDL_WINDOWEVENT_MINIMIZED: return SetHidden(true);
    case SDL_WINDOWEVENT_SHOWN:
    case SDL_WINDOWEVENT_MAXIMIZED:
    case SDL_WINDOWEVENT_RESTORED: return SetHidden(false);
    default: return;
    }
}

void GameLoop::SetHidden(bool hidden) {
    if (std::exchange(_hidden, hidden) == hidden) return;
    _application.SetInBackground(hidden);
    // No frames may have run while the game was hidden, so the clock starts afresh for the first
    // one after it.
    _lastFrame = SteadyClock::now();
    CancelFingers();
}

// Scales by proportion: x = 400 in a window 1600 wide lands a quarter of the way across the
// screen, whatever its pixel density.
Vec2 GameLoop::FromWindow(int x, int y) const {
    return Vec2(x, y) / _window.Size() * Screen::Size();
}

void GameLoop::PostFinger(const SDL_TouchFingerEvent& event, TouchPhase phase) {
    // A touch pad's fingers are not on the screen.
    if (SDL_GetTouchDeviceType(event.touchId) != SDL_TOUCH_DEVICE_DIRECT) return;
    // SDL's finger ids have 64 bits; the mask keeps the low 31, so that the id fits an int and is
    // not negative. The event's position runs from 0 to 1.
    PostTouch(int(event.fingerId & SDL_MAX_SINT32), phase, Vec2{event.x, event.y} * Screen::Size());
}

void GameLoop::PostTouch(int finger, TouchPhase phase, Vec2 position) {
    if (phase == TouchPhase::Began && !_hidden) _fingersDown.insert(finger);
    // Drops the moves of a mouse with no button down, and whatever follows from a finger that
    // CancelFingers has already ended.
    if (!_fingersDown.contains(finger)) return;
    if (phase == TouchPhase::Ended) _fingersDown.erase(finger);
    Input::Post({finger, phase, position});
}

void GameLoop::CancelFingers() {
    // The set is emptied before anything is posted, so a finger still held stays silent until it
    // is pressed anew.
    for (const int finger : std::exchange(_fingersDown, {})) Input::Post({finger, TouchPhase::Cancelled});
}

bool RunInWindow(const WindowSettings& window, const ApplicationSettings& application,
                 const std::function<void()>& start) {
    return host::Run(std::make_unique<GameLoop>(window, application, start));
}

} // namespace engine
