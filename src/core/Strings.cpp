/*
 * Plain text helpers that change only the letters A to Z, whatever the locale. All return new
 * strings except `Trimmed`, whose view is valid only as long as the text behind it.
 */
#include "core/Strings.h"

#include <algorithm>

namespace game {

namespace {

char Lower(char letter) {
    return letter >= 'A' && letter <= 'Z' ? static_cast<char>(letter - 'A' + 'a') : letter;
}

} // namespace

std::string Lowercase(std::string_view text) {
    std::string lower(text);
    std::transform(lower.begin(), lower.end(), lower.begin(), Lower);
    return lower;
}

std::string Without(std::string_view text, std::string_view part) {
    std::string rest(text);
    // An empty part is found at every position, so the loop below would never end.
    if (part.empty()) return rest;
    // Resumes at the cut, not before it: "aabb" without "ab" gives "ab".
    for (auto at = rest.find(part); at != std::string::npos; at = rest.find(part, at)) rest.erase(at, part.size());
    return rest;
}

std::string_view Trimmed(std::string_view text) {
    constexpr std::string_view BLANKS = " \t\r\n\f\v";
    const auto first = text.find_first_not_of(BLANKS);
    if (first == std::string_view::npos) return {};
    return text.substr(first, text.find_last_not_of(BLANKS) - first + 1);
}

bool ContainsIgnoringCase(std::string_view text, std::string_view part) {
    const auto same = [](char a, char b) { return Lower(a) == Lower(b); };
    return part.empty() || std::search(text.begin(), text.end(), part.begin(), part.end(), same) != text.end();
}

} // namespace game
