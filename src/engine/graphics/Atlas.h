#pragma once

#include "engine/base/Math.h"

#include <map>
#include <string>
#include <vector>

namespace engine {

struct SpriteInfo {
    std::string Name;
    int Page = 0;
    /// As shares of the page, from its top left.
    Rect Uv;
    Vec2 Size{0, 0};
    Rect Bounds;
    /// A nine-slice's fixed margins, in interface pixels.
    Vec2 BorderTopLeft{0, 0}, BorderBottomRight{0, 0};
    const SpriteInfo* Silhouette = nullptr;

    bool HasBorder() const { return BorderTopLeft + BorderBottomRight != Vec2{0, 0}; }
};

/// The baked index of all pictures, read once for the process. tools/bake/atlas.py describes its files.
struct Atlas {
    /// A PNG within a page's file, and where it goes.
    struct Picture {
        int X = 0, Y = 0, Offset = 0, Length = 0;
    };
    struct Page {
        std::string File;
        /// The folder of sprites, or the set of folders, that the page holds.
        std::string Group;
        int Width = 0, Height = 0;
        std::vector<Picture> Pictures;
    };

    static const Atlas& Get();

    /// The numbers of a group's pages; none for a group that does not exist.
    std::vector<int> PagesOf(std::string_view group) const;

    std::vector<Page> Pages;
    std::map<std::string, SpriteInfo, std::less<>> Sprites;
};

} // namespace engine
