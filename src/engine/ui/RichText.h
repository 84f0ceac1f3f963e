#pragma once

#include "engine/base/Math.h"

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

/// A text with its tags worked into its letters, measured and broken into lines. What looks like a tag but is not a
/// known one stays in the text.
class RichText {
public:
    struct Letter {
        char32_t Code = 0;
        float Size = 0;
        float Advance = 0;
        /// Unset: the label's own.
        std::optional<Color> Tint;
        bool Italic = false;
        bool Bold = false;
    };
    struct Line {
        std::span<const Letter> Letters;
        float Width = 0;
        /// That of its largest letter.
        float Size = 0;
    };

    RichText(std::string_view text, float size, bool italic);
    RichText(const RichText&) = delete;
    RichText& operator=(const RichText&) = delete;

    bool HasStyle(float size, bool italic) const { return size == _size && italic == _italic; }
    const std::string& Plain() const { return _plain; }
    const std::vector<Letter>& Letters() const { return _letters; }

    /// Breaks lines at line breaks, and at spaces where they would grow wider than this. Returns the block's size.
    Vec2 Break(float width) const;
    /// As broken last.
    const std::vector<Line>& Lines() const { return _lines; }

private:
    void AddLine(std::size_t begin, std::size_t end) const;

    float _size;
    bool _italic;
    std::string _plain;
    std::vector<Letter> _letters;

    mutable std::vector<Line> _lines;
    mutable float _brokenAt = -1;
    mutable Vec2 _block{0, 0};
};

} // namespace engine
