/*
 * Runs the game on the desktop in a loop that blocks until a frame returns false, and keeps the
 * journal and the save in the player's folders.
 */
#include "engine/Application.h"
#include "engine/base/Assets.h"
#include "engine/platform/GameLoop.h"
#include "engine/platform/Host.h"
#include "engine/platform/System.h"
#include "engine/scene/Scenes.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <thread>

namespace engine {

namespace fs = std::filesystem;

std::string host::AddressOfAsset(std::string_view path) {
    return fs::absolute(Assets::FullPath(path)).string();
}

bool host::RulesWindow() {
    return false;
}

bool host::Run(std::unique_ptr<GameLoop> loop) {
    using namespace std::chrono_literals;
    // Holds the loop back where presenting a picture does not wait for the display.
    constexpr auto SHORTEST_FRAME = 4ms, BACKGROUND_FRAME = 50ms;
    for (;;) {
        const auto began = std::chrono::steady_clock::now();
        // Frame gives false both for a closed window and for a failed scene; this tells the two
        // apart.
        if (!loop->Frame()) return !Scenes::LoadFailed();
        // Counted from the frame's start: one that took 3 ms waits 1 ms more, and one that took 10
        // ms does not wait.
        std::this_thread::sleep_until(began + (loop->IsHidden() ? BACKGROUND_FRAME : SHORTEST_FRAME));
    }
}

void System::AppendToJournal(std::string_view name, std::string_view line) {
    constexpr std::uintmax_t LARGEST_FILE = 256 << 10;
    const fs::path save = Application::Current().Settings().savePath;
    if (save.empty()) return;
    const fs::path journal = save.parent_path() / fs::path(name).filename();
    std::error_code failure;
    // On failure, as when there is no journal yet, file_size gives the largest possible number,
    // hence the second test. A full journal replaces the previous ".old" one.
    if (fs::file_size(journal, failure) > LARGEST_FILE && !failure)
        fs::rename(journal, journal.string() + ".old", failure);
    std::ofstream(journal, std::ios::app) << line << '\n';
}

std::string System::DefaultSavePath() {
    const char* data = std::getenv("XDG_DATA_HOME");
    const char* home = std::getenv("HOME");
    const fs::path folder = data && *data ? fs::path(data) : fs::path(home ? home : ".") / ".local/share";
    return (folder / "deadlift/save.db").string();
}

} // namespace engine
