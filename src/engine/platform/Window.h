#pragma once

#include "engine/graphics/Renderer.h"

#include <memory>
#include <string>

namespace engine {

struct WindowSettings {
    std::string title;
    /// In the desktop's points. A page fills its canvas, whatever is asked for.
    int width = 1600;
    int height = 720;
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
