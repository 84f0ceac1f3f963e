#include "engine/platform/Window.h"

#include "engine/platform/Host.h"

#include <SDL.h>
#include <fmt/core.h>

#include <stdexcept>

namespace engine {
namespace {

void StartVideo(bool offscreen) {
    // A finger must not arrive a second time as the mouse.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    if (offscreen) {
        SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
        SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    }
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0)
        throw std::runtime_error(fmt::format("there is no display to open a window on: {}", SDL_GetError()));
    // With no display SDL falls back on a driver that shows nothing, and the game would run on unseen.
    if (!SDL_GetHint(SDL_HINT_VIDEODRIVER) && std::string_view(SDL_GetCurrentVideoDriver()) == "offscreen") {
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        throw std::runtime_error("there is no display to open a window on (is DISPLAY or WAYLAND_DISPLAY set?)");
    }
}

} // namespace

void Window::Close::operator()(SDL_Window* window) const {
    SDL_DestroyWindow(window);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

Window::Window(const WindowSettings& settings) {
    StartVideo(settings.offscreen);
    Uint32 flags = host::RulesWindow() ? 0 : SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
    if (settings.fullscreen) flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
    _window.reset(SDL_CreateWindow(settings.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                   settings.width, settings.height, flags));
    if (!_window) throw std::runtime_error(fmt::format("no window can be opened: {}", SDL_GetError()));
    SDL_StopTextInput();
    _renderer = std::make_unique<Renderer>(_window.get(), !settings.offscreen);
}

Window::~Window() = default;

void Window::Resize(int width, int height) {
    SDL_SetWindowSize(_window.get(), width, height);
}

Vec2 Window::Size() const {
    int width = 0, height = 0;
    SDL_GetWindowSize(_window.get(), &width, &height);
    return Vec2(std::max(width, 1), std::max(height, 1));
}

} // namespace engine
