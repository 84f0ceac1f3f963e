/*
 * Renders letters with SDL_ttf and packs them into one sheet of coverage. `Rasterize` looks a
 * glyph up by letter, style, size and growth, and on a miss has the `Face` render it, fattens it
 * if asked, and lets `Store` place it on a shelf. `TakeChangedRows` tells which rows need copying
 * elsewhere. When a glyph finds no room it comes back empty, and the sheet stays as it is until
 * `ClearIfFull` is called.
 */
#include "engine/graphics/Font.h"

#include "engine/base/Assets.h"
#include "engine/base/Data.h"

#include <SDL_ttf.h>
#include <fmt/core.h>

#include <unordered_map>
#include <utility>

namespace engine {

namespace {

/// Letters are measured this large, so that a text is equally wide on every screen.
constexpr int MEASURING_SIZE = 512;
/// Empty texels around each glyph, for filtering.
constexpr int GUTTER = 1;
constexpr int SHELF_STEP = 8;

} // namespace

/// Coverage, with its top left corner relative to the pen.
struct Font::Bitmap {
    int Left = 0, Top = 0, Width = 0, Height = 0;
    std::vector<std::uint8_t> Texels;

    std::uint8_t At(int x, int y) const {
        // Outside counts as blank, so `Grown` can look at the neighbours of edge texels.
        return x < 0 || y < 0 || x >= Width || y >= Height ? 0 : Texels[y * Width + x];
    }

    /// Stamps a soft disc on every texel of the rim.
    Bitmap Grown(float radius) const {
        const int reach = int(std::ceil(radius));
        Bitmap grown{Left - reach, Top - reach, Width + 2 * reach, Height + 2 * reach};
        grown.Texels.resize(std::size_t(grown.Width) * grown.Height);
        for (int y = 0; y < Height; ++y) {
            for (int x = 0; x < Width; ++x) {
                if (At(x, y) == 0) continue;
                // Discs from full neighbours already cover what surrounds such a texel, so it only
                // needs to mark itself.
                const bool inner = std::min({At(x - 1, y), At(x + 1, y), At(x, y - 1), At(x, y + 1)}) == 255;
                // The coverage widens the disc, which keeps soft edges soft. Growing a full texel
                // by 1.5 gives a radius of 2.5: full up to a distance of 1.5, and half at 2.
                grown.Stamp(x + reach, y + reach, inner ? 0 : reach, radius + float(At(x, y)) / 255);
            }
        }
        return grown;
    }

    // Does not check the edges: the centre must lie at least `reach` inside, which the border
    // added by `Grown` ensures.
    void Stamp(int x, int y, int reach, float radius) {
        for (int dy = -reach; dy <= reach; ++dy) {
            for (int dx = -reach; dx <= reach; ++dx) {
                std::uint8_t& texel = Texels[(y + dy) * Width + x + dx];
                // The larger value wins, so overlapping discs do not add up to a hard edge.
                texel = std::max(texel, std::uint8_t(255 * Clamp01(radius - Length(Vec2(dx, dy)))));
            }
        }
    }
};

class Font::Face {
public:
    explicit Face(std::string_view path) : _file(Assets::Read(path)) {
        // SDL reads from `_file` for as long as the font is open, so that string must neither
        // change nor go away before the font is closed.
        if (TTF_Init() == 0) _font = TTF_OpenFontRW(SDL_RWFromConstMem(_file.data(), int(_file.size())), 1, _size);
        if (!_font) throw DataError(fmt::format("{}: {}", path, TTF_GetError()));
        TTF_SetFontHinting(_font, TTF_HINTING_LIGHT);
    }
    Face(const Face&) = delete;
    Face& operator=(const Face&) = delete;
    ~Face() {
        TTF_CloseFont(_font);
        // SDL_ttf counts its initialisations, so each face gives back its own and the other one
        // keeps working.
        TTF_Quit();
    }

    float Advance(char32_t letter) {
        // Cached by letter alone, as the result is a share of the size: an advance of 256 at 512
        // is 0.5, or 15 at size 30.
        const auto [entry, isNew] = _advances.try_emplace(letter);
        if (isNew) {
            SetSize(MEASURING_SIZE);
            int advance = 0;
            TTF_GlyphMetrics32(_font, letter, nullptr, nullptr, nullptr, nullptr, &advance);
            entry->second = float(advance) / MEASURING_SIZE;
        }
        return entry->second;
    }

    /// Trimmed to its ink.
    Bitmap Render(char32_t letter, int size) {
        SetSize(size);
        // These place the ink relative to the pen. With an ascent of 20 and the first inked row at
        // 6, the top is 6 - 20 = -14, which is above the baseline.
        int minX = 0, maxY = 0;
        TTF_GlyphMetrics32(_font, letter, &minX, nullptr, nullptr, &maxY, nullptr);
        const std::unique_ptr<SDL_Surface, void (*)(SDL_Surface*)> surface(
            TTF_RenderGlyph32_Shaded(_font, letter, {255, 255, 255, 255}, {0, 0, 0, 255}), SDL_FreeSurface);
        if (!surface) return {};
        // A shaded surface has one byte to a pixel, 0 for the background and 255 for full ink, so
        // the bytes serve as coverage directly.
        const auto* pixels = static_cast<const std::uint8_t*>(surface->pixels);

        // The limits start inside out, and `right` still being 0 afterwards means that there was
        // no ink.
        int left = surface->w, top = surface->h, right = 0, bottom = 0;
        for (int y = 0; y < surface->h; ++y) {
            for (int x = 0; x < surface->w; ++x) {
                if (pixels[y * surface->pitch + x] == 0) continue;
                left = std::min(left, x);
                top = std::min(top, y);
                right = std::max(right, x + 1);
                bottom = y + 1;
            }
        }
        if (right == 0) return {};

        // The surface is a line's box, widened for what hangs out of it at the left or the top.
        Bitmap bitmap{left + std::min(minX, 0), top - std::max(TTF_FontAscent(_font), maxY), right - left,
                      bottom - top};
        // Rows are copied without the surface's padding, since `Bitmap` expects exactly `Width`
        // texels in each.
        for (int y = top; y < bottom; ++y) {
            const std::uint8_t* row = pixels + y * surface->pitch;
            bitmap.Texels.insert(bitmap.Texels.end(), row + left, row + right);
        }
        return bitmap;
    }

private:
    void SetSize(int size) {
        // Measuring and rendering share one font object, so both set the size they need first.
        if (std::exchange(_size, size) != size) TTF_SetFontSize(_font, size);
    }

    std::string _file;
    TTF_Font* _font = nullptr;
    int _size = MEASURING_SIZE;
    std::unordered_map<char32_t, float> _advances;
};

Font::Font()
    : _upright(std::make_unique<Face>("fonts/RobotoCondensed-Bold.ttf")),
      _italic(std::make_unique<Face>("fonts/RobotoCondensed-BoldItalic.ttf")),
      _sheet(std::size_t(SHEET_WIDTH) * SHEET_HEIGHT) {}

Font::~Font() = default;

Font& Font::Get() {
    static Font font;
    return font;
}

float Font::Advance(char32_t letter, bool italic) {
    return (italic ? _italic : _upright)->Advance(letter);
}

Font::Glyph Font::Rasterize(char32_t letter, bool italic, int size, float grow) {
    const auto [entry, isNew] = _glyphs.try_emplace({letter, italic, size, grow});
    // An empty result is remembered too, so a space is rendered once, and a letter that found no
    // room is not tried again until the sheet is cleared.
    if (isNew) {
        const Bitmap bitmap = (italic ? _italic : _upright)->Render(letter, size);
        if (bitmap.Width > 0) entry->second = Store(grow > 0 ? bitmap.Grown(grow) : bitmap);
    }
    return entry->second;
}

Font::Shelf* Font::ShelfFor(int width, int height) {
    // A height of 33 opens a shelf of 40. It may also share one of 48, but not of 56, which would
    // waste too much of the strip.
    const int rounded = (height + SHELF_STEP - 1) / SHELF_STEP * SHELF_STEP;
    for (Shelf& shelf : _shelves)
        if (shelf.Height >= height && shelf.Height <= rounded + rounded / 4 && shelf.End + width <= SHEET_WIDTH)
            return &shelf;
    // Shelves are stacked without gaps, so the next one starts where the last ends.
    const int top = UsedRows().End;
    if (top + rounded > SHEET_HEIGHT || width > SHEET_WIDTH) return nullptr;
    return &_shelves.emplace_back(Shelf{top, rounded});
}

Font::Glyph Font::Store(const Bitmap& bitmap) {
    const int width = bitmap.Width + 2 * GUTTER, height = bitmap.Height + 2 * GUTTER;
    Shelf* const shelf = ShelfFor(width, height);
    if (!shelf) {
        _full = true;
        return {};
    }
    const int left = std::exchange(shelf->End, shelf->End + width);
    for (int y = 0; y < bitmap.Height; ++y)
        std::copy_n(&bitmap.Texels[y * bitmap.Width], bitmap.Width,
                    &_sheet[(shelf->Top + GUTTER + y) * SHEET_WIDTH + left + GUTTER]);
    // Joined with what is still waiting to be taken. The starting value of `SHEET_HEIGHT` and 0
    // stands for no rows.
    _changed = {std::min(_changed.Begin, shelf->Top), std::max(_changed.End, shelf->Top + height)};

    const Vec2 corner(left, shelf->Top), size(width, height), sheet(SHEET_WIDTH, SHEET_HEIGHT);
    // The box and the texture coordinates both include the gutter, so they stay one texel to one.
    return {Rect{{0, 0}, size}.Moved(Vec2(bitmap.Left - GUTTER, bitmap.Top - GUTTER)),
            {corner / sheet, (corner + size) / sheet}};
}

bool Font::ClearIfFull() {
    if (!std::exchange(_full, false)) return false;
    _glyphs.clear();
    std::fill(_sheet.begin(), _sheet.end(), 0);
    _shelves.clear();
    // All rows count as changed, or a copy of the sheet would keep the old letters.
    _changed = {0, SHEET_HEIGHT};
    return true;
}

Font::Rows Font::TakeChangedRows() {
    // With nothing new, `Begin` is greater than `End`, and the caller has to expect that.
    return std::exchange(_changed, {SHEET_HEIGHT, 0});
}

} // namespace engine
