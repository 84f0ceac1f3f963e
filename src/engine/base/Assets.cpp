/*
 * Finds the baked files beside the running program and reads or lists them. Each call turns its
 * path into a full one below the same folder, which is worked out once.
 */
#include "engine/base/Assets.h"

#include "engine/base/Data.h"

#include <fmt/core.h>

#include <algorithm>
#include <filesystem>
#include <fstream>

namespace engine::Assets {
namespace {

namespace fs = std::filesystem;

const std::string& Folder() {
    static const std::string folder = [] {
        std::error_code noProcFolder; // as on the page, where the assets lie in the working folder
        // When the link cannot be read its path is empty, which leaves the relative path `assets`.
        return (fs::read_symlink("/proc/self/exe", noProcFolder).parent_path() / "assets").string();
    }();
    return folder;
}

} // namespace

std::string FullPath(std::string_view path) {
    return fmt::format("{}/{}", Folder(), path);
}

bool Exists(std::string_view path) {
    std::error_code unreadable;
    return fs::is_regular_file(FullPath(path), unreadable);
}

std::string Read(std::string_view path) {
    std::error_code missing;
    const auto size = fs::file_size(FullPath(path), missing);
    std::string content(missing ? 0 : size, '\0');
    // A read that comes up short fails too, so no half-filled content is returned.
    if (missing || !std::ifstream(FullPath(path), std::ios::binary).read(content.data(), std::streamsize(size)))
        throw DataError(fmt::format("{}: the file is missing or cannot be read", FullPath(path)));
    return content;
}

std::vector<std::string> List(std::string_view folder, std::string_view ending) {
    std::vector<std::string> names;
    const fs::path root = FullPath(folder);
    std::error_code noFolder;
    // A folder that cannot be opened gives an empty list.
    for (const auto& entry : fs::recursive_directory_iterator(root, noFolder)) {
        // For the folder `sounds` and the ending `.ogg`, `sounds/ui/click.ogg` becomes `ui/click`.
        const std::string name = entry.path().lexically_relative(root).string();
        if (entry.is_regular_file() && name.ends_with(ending))
            names.push_back(name.substr(0, name.size() - ending.size()));
    }
    std::sort(names.begin(), names.end());
    return names;
}

} // namespace engine::Assets
