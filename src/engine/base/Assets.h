#pragma once

#include <string>
#include <string_view>
#include <vector>

/// The files that the build baked, by their paths below the folder `assets` beside the program.
namespace engine::Assets {

std::string FullPath(std::string_view path);
bool Exists(std::string_view path);
/// The whole file; throws a `DataError` when it cannot be read.
std::string Read(std::string_view path);
/// The sorted names of the files in and below `folder` that have this ending, without the folder and the ending.
std::vector<std::string> List(std::string_view folder, std::string_view ending);

} // namespace engine::Assets
