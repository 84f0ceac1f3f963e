#pragma once

#include <string>
#include <string_view>

/// The world outside the game. Without a window, as in tests, nothing is copied or opened.
namespace engine::System {

void SetClipboard(std::string_view text);
/// Opens a web address, or a page among the assets by its path ("pages/credits.html"), in the browser.
void OpenUrl(std::string_view url);
/// Adds a line to the named file beside the save, which is kept to a bounded size. On the page it goes to the console.
void AppendToJournal(std::string_view name, std::string_view line);

/// Where progress is kept unless the player says otherwise.
std::string DefaultSavePath();

} // namespace engine::System
