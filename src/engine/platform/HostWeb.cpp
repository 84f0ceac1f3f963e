#include "engine/base/Log.h"
#include "engine/platform/Host.h"
#include "engine/platform/System.h"

#include <emscripten.h>

namespace engine {

std::string host::AddressOfAsset(std::string_view path) {
    return fmt::format("assets/{}", path);
}

void host::RunLoop(std::function<bool()> frame) {
    // Never freed: the game lasts as long as the page.
    auto* kept = new std::function<bool()>(std::move(frame));
    const auto call = [](void* function) {
        if (!(*static_cast<std::function<bool()>*>(function))()) emscripten_cancel_main_loop();
    };
    emscripten_set_main_loop_arg(call, kept, 0, 0);
}

void host::Rest(float) {}

void System::AppendToJournal(std::string_view name, std::string_view line) {
    Log::Info("{}: {}", name, line);
}

std::string System::DefaultSavePath() {
    return "deadlift";
}

} // namespace engine
