/*
 * Turns tagged text into letters that carry their own size, advance and style, then breaks them
 * into lines. The constructor walks the text once, with Markup holding the open tags, and the
 * letters stay fixed afterwards. Break works on demand and keeps its last result, so a call with
 * another width replaces the lines that an earlier caller saw. The lines are spans into the
 * letters, not copies.
 */
#include "engine/ui/RichText.h"

#include "engine/base/Utf8.h"
#include "engine/graphics/Font.h"

#include <charconv>
#include <utility>

namespace engine {

namespace {

std::optional<Color> ParseColor(std::string_view value) {
    // Lighter than their namesakes, to be read on dark steel.
    static constexpr std::pair<std::string_view, unsigned> NAMES[] = {
        {"red", 0xff3b30},  {"green", 0x5fd08a}, {"blue", 0x4a9bd8},  {"yellow", 0xffe23d}, {"orange", 0xffb02e},
        {"cyan", 0x3bc7cf}, {"white", 0xffffff}, {"black", 0x000000}, {"grey", 0x93a0ad},   {"purple", 0xa58be0}};
    for (const auto& [name, rgb] : NAMES)
        if (name == value) return Color::Hex(rgb);

    // Six digits are RGB and eight add alpha: `#ff000080` gives 0xff0000 and 128/255, about half.
    // A bad digit stops the parse before the end and refuses the colour.
    if (!value.starts_with('#') || (value.size() != 7 && value.size() != 9)) return std::nullopt;
    unsigned digits = 0;
    const char* end = value.data() + value.size();
    if (std::from_chars(value.data() + 1, end, digits, 16).ptr != end) return std::nullopt;
    return value.size() == 7 ? Color::Hex(digits) : Color::Hex(digits >> 8, float(digits & 255) / 255);
}

// With a base of 24, `80%` gives 19.2. An empty, non-numeric or overflowing value leaves the
// number at 0, which is refused.
std::optional<float> ParseSize(std::string_view value, float baseSize) {
    int number = 0;
    const char* end = value.data() + value.size();
    const char* rest = std::from_chars(value.data(), end, number).ptr;
    const std::string_view unit(rest, end - rest);
    if (number <= 0 || number > 999 || (!unit.empty() && unit != "%")) return std::nullopt;
    return unit.empty() ? float(number) : baseSize * float(number) / 100;
}

/// A change of size begins a new word, even with no space before it.
void SetApart(RichText::Letter& last, const RichText::Letter& next) {
    // The gap goes into the earlier letter's advance, so line widths and drawing both include it
    // without an extra letter.
    if (last.Size != next.Size && last.Code > U' ' && next.Code > U' ')
        last.Advance += Font::Get().Advance(U' ', last.Italic) * last.Size;
}

/// The tags that are open.
class Markup {
public:
    Markup(float size, bool italic) : _sizes{size}, _italics(italic) {}

    /// Takes a known tag off the front of the text.
    bool TakeTag(std::string_view& text) {
        // The text must not be empty. When the tag is refused nothing is removed, so its `<`
        // becomes an ordinary letter.
        const std::size_t end = text.front() == '<' ? text.find('>') : std::string_view::npos;
        if (end == std::string_view::npos || !Apply(text.substr(1, end - 1))) return false;
        text.remove_prefix(end + 1);
        return true;
    }

    RichText::Letter Make(char32_t code) const {
        const float advance = code < U' ' ? 0 : Font::Get().Advance(code, _italics > 0) * _sizes.back();
        return {code, _sizes.back(), advance, _colors.back(), _italics > 0, _bolds > 0};
    }

private:
    bool Apply(std::string_view tag) {
        if (tag == "i" || tag == "/i") return Count(_italics, tag);
        if (tag == "b" || tag == "/b") return Count(_bolds, tag);
        if (tag == "/color") return Close(_colors);
        if (tag == "/size") return Close(_sizes);
        if (tag.starts_with("color=")) return Open(_colors, ParseColor(tag.substr(6)));
        // A percentage is of the label's size, not of the enclosing tag's, so nested percentages
        // do not multiply.
        if (tag.starts_with("size=")) return Open(_sizes, ParseSize(tag.substr(5), _sizes.front()));
        return false;
    }
    static bool Count(int& depth, std::string_view tag) {
        // Stopping at zero keeps a stray closing tag from cancelling a later opening one. An
        // italic label starts at depth 1, so `</i>` can set it upright.
        depth = std::max(depth + (tag.front() == '/' ? -1 : 1), 0);
        return true;
    }
    template <class Stack, class Value>
    static bool Open(Stack& stack, const std::optional<Value>& value) {
        if (value) stack.push_back(*value);
        return value.has_value();
    }
    template <class Stack>
    static bool Close(Stack& stack) {
        // The bottom entry is the label's own value and stays, so Make can read back() whatever
        // tags came before.
        if (stack.size() > 1) stack.pop_back();
        return true;
    }

    std::vector<std::optional<Color>> _colors{std::nullopt};
    std::vector<float> _sizes;
    int _italics;
    int _bolds = 0;
};

} // namespace

RichText::RichText(std::string_view text, float size, bool italic) : _size(size), _italic(italic) {
    Markup markup(size, italic);
    while (!text.empty()) {
        if (markup.TakeTag(text)) continue;
        const std::string_view before = text;
        const Letter letter = markup.Make(TakeLetter(text));
        if (!_letters.empty()) SetApart(_letters.back(), letter);
        _letters.push_back(letter);
        // TakeLetter has shortened the text by one letter's bytes; those same bytes are copied to
        // the plain text.
        _plain += before.substr(0, before.size() - text.size());
    }
}

Vec2 RichText::Break(float width) const {
    // The test for no lines covers the first call; afterwards there is at least one, since even an
    // empty text gets a line.
    if (std::exchange(_brokenAt, width) == width && !_lines.empty()) return _block;
    _lines.clear();
    _block = {0, 0};

    std::size_t begin = 0, lastSpace = 0;
    float pen = 0, penAfterSpace = 0;
    for (std::size_t i = 0; i < _letters.size(); ++i) {
        pen += _letters[i].Advance;
        if (_letters[i].Code == U'\n') {
            AddLine(std::exchange(begin, i + 1), i);
            pen = 0;
        } else if (_letters[i].Code == U' ') {
            lastSpace = i;
            penAfterSpace = pen;
        } else if (pen > width && lastSpace > begin) {
            // The space belongs to neither line. With advances of 10 and a width of 50, `aaa bbb`
            // overflows at the second b: the pen is 60, the line is `aaa`, and 60 - 40 leaves 20
            // for `bb`. A word with no space before it on its line runs over instead.
            AddLine(std::exchange(begin, lastSpace + 1), lastSpace);
            pen -= penAfterSpace;
        }
    }
    // A line break at the very end opens no line.
    if (begin < _letters.size() || _lines.empty()) AddLine(begin, _letters.size());
    return _block;
}

// An empty line has no letter to take its size from, so it takes the label's and still has height.
void RichText::AddLine(std::size_t begin, std::size_t end) const {
    Line line{.Letters = {_letters.data() + begin, end - begin}, .Size = begin == end ? _size : 0};
    for (const Letter& letter : line.Letters) {
        line.Width += letter.Advance;
        line.Size = std::max(line.Size, letter.Size);
    }
    _block = {std::max(_block.x, line.Width), _block.y + line.Size * Font::LINE_HEIGHT};
    _lines.push_back(line);
}

} // namespace engine
