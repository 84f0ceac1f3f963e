#pragma once

#include "engine/scene/Component.h"

#include <string>
#include <vector>

namespace engine {

/// Keeps the atlas pages of some groups on the graphics device while it is enabled, so that they are there before
/// anything is drawn from them. A group is a top folder of sprites, or a set of folders that the baker packs together
/// (see tools/bake/atlas.py). As long as none of these is enabled, every page is held.
///
/// A scene names the groups that it shows, and the renderer lets go of the other pages.
class HeldPages final : public Component {
public:
    /// Throws a `std::invalid_argument` for a group that has no pages.
    explicit HeldPages(const std::vector<std::string>& groups);

    static bool IsHeld(int page);

private:
    void OnEnable() override;
    void OnDisable() override;

    std::vector<int> _pages;
};

} // namespace engine
