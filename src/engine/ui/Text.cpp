#include "engine/ui/Text.h"

#include "engine/graphics/Camera.h"
#include "engine/graphics/Font.h"

#include <glm/common.hpp>

#include <limits>

namespace engine {

namespace {

constexpr float NO_WRAP = std::numeric_limits<float>::infinity();
/// In pixels: what rounding may add to a text that was given just the room it asked for.
constexpr float SLACK = 0.5f;
// As shares of a letter's size.
constexpr float OUTLINE_WIDTH = 0.085f;
constexpr float BOLD_WIDTH = 0.018f;
/// The empty part of a block's first and last lines, which may hang out of its rectangle.
constexpr float LEADING = 0.25f;
// Beyond these a glyph is magnified, so that a frame's letters fit the font's sheet on any display.
constexpr int LARGEST_GLYPH = 160;
constexpr float HIGHEST_DENSITY = 2.25f;

/// Draws letters from glyphs of the very size that they have on the device. Those of a text that stands straight on the
/// screen are put on whole pixels; those of one that turns, grows or moves with the world are made larger and filtered.
class Pen {
public:
    Pen(DrawList& list, const Affine& toScreen, bool inWorld)
        : _list(list),
          _toScreen(toScreen),
          _density(Screen::Density()),
          _snaps(!inWorld && _density <= HIGHEST_DENSITY && toScreen.X == Vec2{1, 0} && toScreen.Y == Vec2{0, 1}),
          _texelsPerPixel(_snaps
                              ? _density
                              : std::min(_density * std::max(std::round(Length(toScreen.Y)), 1.4f), HIGHEST_DENSITY)) {}

    /// `grow` is a share of the size.
    void Write(const RichText::Letter& letter, float size, Vec2 position, float grow, Color color) const {
        if (letter.Code <= U' ') return;
        const int texels = std::clamp(int(std::lround(size * _texelsPerPixel)), 1, LARGEST_GLYPH);
        const Font::Glyph glyph = Font::Get().Rasterize(letter.Code, letter.Italic, texels, grow * float(texels));
        Polygon quad(glyph.Box, glyph.Uv, color);
        if (_snaps && texels < LARGEST_GLYPH)
            quad.Transform(
                Affine::From(glm::round(_toScreen.Point(position) * _density) / _density, 0, Vec2(1 / _density)));
        else
            quad.Transform(_toScreen * Affine::From(position, 0, Vec2(size / float(texels))));
        _list.Add(DrawList::GLYPHS, quad);
    }

private:
    DrawList& _list;
    Affine _toScreen;
    float _density;
    bool _snaps;
    float _texelsPerPixel;
};

} // namespace

Text::Text(std::string text, const TextStyle& style) : Style(style), _text(std::move(text)) {
    Color = style.color;
}

const std::string& Text::GetText() const {
    return _text;
}

void Text::SetText(std::string text) {
    if (text == _text) return;
    _text = std::move(text);
    _parsed.reset();
}

std::string Text::PlainText() const {
    return Parsed().Plain();
}

bool Text::IsClipped() const {
    const auto widget = GetObject().Get<Widget>();
    return widget && !_text.empty() && !FitInto(widget->Size() - widget->Arrangement.padding.Total()).Fits;
}

Vec2 Text::Measure(float width) const {
    return Parsed().Break(Style.wrap ? width + SLACK : NO_WRAP);
}

const RichText& Text::Parsed() const {
    if (!_parsed || !_parsed->HasStyle(Style.size, Style.italic)) _parsed.emplace(_text, Style.size, Style.italic);
    return *_parsed;
}

Text::Fitting Text::FitInto(Vec2 room) const {
    for (float size = Style.size;; size = std::max(size - 1, Style.minSize)) {
        const float scale = size / Style.size;
        const Vec2 block = Parsed().Break(Style.wrap ? (room.x + SLACK) / scale : NO_WRAP) * scale;
        const bool fits = block.x <= room.x + SLACK && block.y - LEADING * size <= room.y + SLACK;
        if (fits || size <= Style.minSize) return {scale, fits};
    }
}

void Text::Draw(DrawList& list, const Affine& toScreen, Vec2 size, engine::Color tint) const {
    const float alpha = Color.A * tint.A;
    if (_text.empty() || alpha <= 0 || Style.size <= 0) return;
    const float scale = FitInto(size).Scale;
    const auto& lines = Parsed().Lines();
    float height = 0;
    for (const auto& line : lines) height += line.Size * Font::LINE_HEIGHT * scale;

    const Pen pen(list, toScreen, list.IsInWorld());
    const auto eachLetter = [&](const auto& write) {
        float top = (size.y - height) * Style.align.y;
        for (const auto& line : lines) {
            Vec2 position{(size.x - line.Width * scale) * Style.align.x, top + line.Size * Font::BASELINE * scale};
            for (const auto& letter : line.Letters) {
                write(letter, position, Bold || letter.Bold ? BOLD_WIDTH : 0);
                position.x += letter.Advance * scale;
            }
            top += line.Size * Font::LINE_HEIGHT * scale;
        }
    };

    // The outline fades faster than the letters, or it would show through them.
    const engine::Color ink = UnderlayColor.WithAlpha(UnderlayColor.A * alpha * alpha);
    if (Style.outline) {
        eachLetter([&](const auto& letter, Vec2 position, float weight) {
            pen.Write(letter, letter.Size * scale, position, weight + OUTLINE_WIDTH, ink);
        });
    }
    eachLetter([&](const auto& letter, Vec2 position, float weight) {
        const engine::Color color = letter.Tint ? *letter.Tint * colors::WHITE.WithAlpha(Color.A) : Color;
        pen.Write(letter, letter.Size * scale, position, weight, color * tint);
    });
}

} // namespace engine
