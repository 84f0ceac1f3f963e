#pragma once

#include "engine/base/Math.h"

#include <cstdint>
#include <map>
#include <memory>
#include <tuple>
#include <vector>

namespace engine {

/// The game's typeface, upright and italic, and a sheet of the letters drawn so far, each at the very size at which it
/// is shown. It lasts for the process and needs no screen.
class Font {
public:
    static constexpr int SHEET_WIDTH = 2048, SHEET_HEIGHT = 1024;
    // As shares of the size.
    static constexpr float LINE_HEIGHT = 1.17f, BASELINE = 0.94f;

    struct Glyph {
        /// In texels from the pen on the baseline, y down. Empty for a space.
        Rect Box;
        Rect Uv;
    };
    struct Rows {
        int Begin = 0, End = 0;
    };

    static Font& Get();
    ~Font();

    /// As a share of the size.
    float Advance(char32_t letter, bool italic);
    /// The letter at a size in texels, fattened by `grow` texels all round. Empty when the sheet is full.
    Glyph Rasterize(char32_t letter, bool italic, int size, float grow);

    /// Empties the sheet if a letter found no room on it. Then all glyphs handed out so far are void.
    bool ClearIfFull();
    /// One byte of coverage for each texel.
    const std::vector<std::uint8_t>& Sheet() const { return _sheet; }
    /// The rows written since the last call.
    Rows TakeChangedRows();
    Rows UsedRows() const { return {0, _shelves.empty() ? 0 : _shelves.back().Top + _shelves.back().Height}; }

private:
    class Face;
    struct Bitmap;
    /// A strip of the sheet for glyphs of about one height, filled from the left.
    struct Shelf {
        int Top = 0, Height = 0, End = 0;
    };

    Font();
    Shelf* ShelfFor(int width, int height);
    Glyph Store(const Bitmap& bitmap);

    std::unique_ptr<Face> _upright, _italic;
    std::map<std::tuple<char32_t, bool, int, float>, Glyph> _glyphs;
    std::vector<std::uint8_t> _sheet;
    std::vector<Shelf> _shelves;
    Rows _changed{SHEET_HEIGHT, 0};
    bool _full = false;
};

} // namespace engine
