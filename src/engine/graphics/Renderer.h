#pragma once

#include "engine/graphics/DrawList.h"

#include <memory>
#include <string>

struct SDL_Window;

namespace engine {

/// Fills `list` anew with what the main camera sees and with the canvases over it. It needs no device.
void ComposeFrame(DrawList& list);
/// The number of batches in the frame composed last.
int LastDrawCalls();
/// Of the textures on the device when a frame was last painted; 0 before that.
std::size_t LastTextureBytes();

/// Shows the running application in a window. It may outlive applications, and keeps its textures from one to the next.
/// The picture is stretched over the window, so tell `Screen::Resize` the `OutputSize` whenever that changes.
class Renderer {
public:
    /// Throws a `std::runtime_error` when the window cannot be drawn on.
    explicit Renderer(SDL_Window* window, bool waitForDisplay = true);
    Renderer(const Renderer&) = delete;
    Renderer& operator=(const Renderer&) = delete;
    ~Renderer();

    /// Draws the scene and the canvases, and presents them.
    void Draw();
    /// Draws them into a file instead. Throws when it cannot be written.
    void SavePng(const std::string& path);

    /// In device pixels.
    Vec2 OutputSize() const;
    std::size_t TextureBytes() const;
    /// The atlas pages that have a texture, whole or not.
    std::vector<int> PagesOnDevice() const;
    /// Of the pictures of atlas pages, since the renderer was made; a picture that was let go and is needed again
    /// counts twice.
    std::size_t TexelsUploaded() const;

    /// An atlas page is otherwise uploaded when it is first drawn from, which costs that frame some tens of
    /// milliseconds. Uploads a few of the pictures that are still missing; false when none was.
    bool PreloadSome();
    void PreloadAll();
    /// After a lost context: makes the device anew. Textures are uploaded again as they are needed.
    void Reset();

private:
    class Device;

    SDL_Window* _window;
    bool _waitForDisplay;
    std::unique_ptr<Device> _device;
    DrawList _list;
};

} // namespace engine
