#include "engine/platform/Window.h"

#include "engine/platform/Host.h"

#include <SDL.h>
#include <fmt/core.h>

#include <algorithm>
#include <cstdint>
#include <optional>
#include <stdexcept>

namespace engine {
namespace {

/// The display that a centred window opens on.
constexpr int FIRST_DISPLAY = 0;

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

/// What the desktop leaves for windows on the display, where it says.
std::optional<SDL_Rect> UsableArea() {
    SDL_Rect area;
    if (SDL_GetDisplayUsableBounds(FIRST_DISPLAY, &area) != 0 || area.w <= 0 || area.h <= 0) return std::nullopt;
    return area;
}

/// Makes a window as large as fits with the frame that the desktop has put around it, which the desktop tells only once
/// the window is shown, as it is when made.
void FitFrame(SDL_Window& window, const SDL_Rect& area) {
    int top = 0, left = 0, bottom = 0, right = 0;
    if (SDL_GetWindowBordersSize(&window, &top, &left, &bottom, &right) != 0) return;
    const WindowExtent frame{left + right, top + bottom};
    if (frame == WindowExtent{}) return;
    const WindowExtent size = LargestOfShape(GAME_SHAPE, {area.w, area.h}, frame);
    SDL_SetWindowSize(&window, size.Width, size.Height);
    // A window's place is that of what lies inside its frame.
    SDL_SetWindowPosition(&window, area.x + left + (area.w - frame.Width - size.Width) / 2,
                          area.y + top + (area.h - frame.Height - size.Height) / 2);
}

} // namespace

WindowExtent LargestOfShape(WindowExtent shape, WindowExtent room, WindowExtent frame) {
    const std::int64_t across = std::max(room.Width - frame.Width, 1), up = std::max(room.Height - frame.Height, 1);
    const std::int64_t wide = std::max(shape.Width, 1), high = std::max(shape.Height, 1);
    // Whole points, rounded down, so that it never reaches past the room.
    const WindowExtent size = across * high <= up * wide ? WindowExtent{int(across), int(across * high / wide)}
                                                         : WindowExtent{int(up * wide / high), int(up)};
    return {std::max(size.Width, 1), std::max(size.Height, 1)};
}

void Window::Close::operator()(SDL_Window* window) const {
    SDL_DestroyWindow(window);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

Window::Window(const WindowSettings& settings) {
    StartVideo(settings.offscreen);
    Uint32 flags = host::RulesWindow() ? 0 : SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
    if (settings.fullscreen) flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
    const bool fits = settings.width <= 0 || settings.height <= 0;
    const auto area = fits && !host::RulesWindow() ? UsableArea() : std::nullopt;
    WindowExtent size = fits ? GAME_SHAPE : WindowExtent{settings.width, settings.height};
    if (area) size = LargestOfShape(GAME_SHAPE, {area->w, area->h});
    _window.reset(SDL_CreateWindow(settings.title.c_str(), SDL_WINDOWPOS_CENTERED_DISPLAY(FIRST_DISPLAY),
                                   SDL_WINDOWPOS_CENTERED_DISPLAY(FIRST_DISPLAY), size.Width, size.Height, flags));
    if (!_window) throw std::runtime_error(fmt::format("no window can be opened: {}", SDL_GetError()));
    if (area && !settings.fullscreen) FitFrame(*_window, *area);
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
