#pragma once

#include "engine/graphics/Renderer.h"

#include <memory>
#include <string>

namespace engine {

/// A window's size, in the desktop's points.
struct WindowExtent {
    int Width = 0, Height = 0;

    bool operator==(const WindowExtent&) const = default;
};

/// The shape that the game is made for, and its size where the desktop says nothing of its own.
inline constexpr WindowExtent GAME_SHAPE{1600, 720};

/// The largest window of `shape`'s proportions that fits in `room` with `frame` around it, which is what the desktop's
/// title bar and borders take across and up. Never less than a point each way.
WindowExtent LargestOfShape(WindowExtent shape, WindowExtent room, WindowExtent frame = {});

struct WindowSettings {
    std::string title;
    /// In the desktop's points; 0 for the largest of the game's shape that the display has room for. A page fills its
    /// canvas, whatever is asked for.
    int width = 0;
    int height = 0;
    /// How many of those points make one of the game's, which are CSS pixels on a page: more than one to show what a
    /// phone shows.
    float pointsPerPoint = 1;
    bool fullscreen = false;
    /// For pictures only: it needs no display, and is never seen.
    bool offscreen = false;
};

/// The surface that the game is drawn on. There is one at a time.
class Window {
public:
    /// Throws a `std::runtime_error` when there is no display.
    explicit Window(const WindowSettings& settings);
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;
    ~Window();

    Renderer& GetRenderer() { return *_renderer; }
    /// In the points that the mouse is measured in.
    Vec2 Size() const;
    void Resize(int width, int height);

private:
    struct Close {
        void operator()(SDL_Window* window) const;
    };

    std::unique_ptr<SDL_Window, Close> _window;
    std::unique_ptr<Renderer> _renderer;
};

} // namespace engine
