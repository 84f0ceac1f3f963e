#pragma once

#include <string>
#include <string_view>

// For the names of objects, items and clips, which are ASCII.

namespace game {

std::string Lowercase(std::string_view text);
/// With every occurrence of `part` taken out.
std::string Without(std::string_view text, std::string_view part);
/// With no white space at either end.
std::string_view Trimmed(std::string_view text);
bool ContainsIgnoringCase(std::string_view text, std::string_view part);

} // namespace game
