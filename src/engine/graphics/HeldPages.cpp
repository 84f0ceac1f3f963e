/*
 * Counts for each atlas page how many enabled components want it. Enabling raises the counts of a
 * component's pages and disabling lowers them, so a page shared by two stays held until both are
 * gone.
 */
#include "engine/graphics/HeldPages.h"

#include "engine/base/AppState.h"
#include "engine/graphics/Atlas.h"

#include <fmt/core.h>

namespace engine {

namespace {

struct Holders {
    /// Of each page.
    std::vector<int> Counts = std::vector<int>(Atlas::Get().Pages.size());
    // Kept apart from the counts, since without any holder all pages are held.
    int Enabled = 0;
};

} // namespace

HeldPages::HeldPages(const std::vector<std::string>& groups) {
    for (const std::string& group : groups) {
        const std::vector<int> pages = Atlas::Get().PagesOf(group);
        if (pages.empty())
            throw std::invalid_argument(fmt::format("There are no pictures of the group \"{}\".", group));
        // A page named by two groups is listed twice, and is then counted up and down twice alike.
        _pages.insert(_pages.end(), pages.begin(), pages.end());
    }
}

bool HeldPages::IsHeld(int page) {
    const Holders& holders = AppState<Holders>();
    return holders.Enabled == 0 || holders.Counts.at(page) > 0;
}

void HeldPages::OnEnable() {
    Holders& holders = AppState<Holders>();
    ++holders.Enabled;
    for (const int page : _pages) ++holders.Counts[page];
}

void HeldPages::OnDisable() {
    Holders& holders = AppState<Holders>();
    --holders.Enabled;
    for (const int page : _pages) --holders.Counts[page];
}

} // namespace engine
