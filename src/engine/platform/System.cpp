/*
 * Passes text to the clipboard and addresses to the browser, but only while SDL has a video driver
 * that shows something.
 */
#include "engine/platform/System.h"

#include "engine/base/Assets.h"
#include "engine/base/Log.h"
#include "engine/platform/Host.h"

#include <SDL.h>

namespace engine::System {
namespace {

bool HasDisplay() {
    // Null until SDL's video has started, which counts as no display.
    const char* driver = SDL_GetCurrentVideoDriver();
    return driver && std::string_view(driver) != "offscreen";
}

} // namespace

void SetClipboard(std::string_view text) {
    if (HasDisplay()) SDL_SetClipboardText(std::string(text).c_str());
}

void OpenUrl(std::string_view url) {
    const bool onTheWeb = url.starts_with("https://") || url.starts_with("http://");
    // Other schemes, and pages that are not among the assets, are logged and go no further.
    if (!onTheWeb && !(url.starts_with("pages/") && Assets::Exists(url)))
        return Log::Error("\"{}\" is neither a web address nor one of the game's pages.", url);
    Log::Info("Opening {}", url);
    const std::string address = onTheWeb ? std::string(url) : host::AddressOfAsset(url);
    if (HasDisplay() && SDL_OpenURL(address.c_str()) != 0) Log::Warning("No browser opened: {}", SDL_GetError());
}

} // namespace engine::System
