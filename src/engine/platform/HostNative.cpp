#include "engine/Application.h"
#include "engine/base/Assets.h"
#include "engine/platform/Host.h"
#include "engine/platform/System.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <thread>

namespace engine {

namespace fs = std::filesystem;

std::string host::AddressOfAsset(std::string_view path) {
    return fs::absolute(Assets::FullPath(path)).string();
}

void host::RunLoop(std::function<bool()> frame) {
    while (frame()) {
    }
}

void host::Rest(float seconds) {
    std::this_thread::sleep_for(std::chrono::duration<float>(seconds));
}

void System::AppendToJournal(std::string_view name, std::string_view line) {
    constexpr std::uintmax_t LARGEST_FILE = 256 << 10;
    const fs::path save = Application::Current().Settings().savePath;
    if (save.empty()) return;
    const fs::path journal = save.parent_path() / fs::path(name).filename();
    std::error_code failure;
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
