#pragma once

#include "engine/ui/Graphic.h"
#include "engine/ui/RichText.h"

#include <optional>
#include <string>

namespace engine {

struct TextStyle {
    float size = 24;
    Color color;
    Vec2 align = anchors::CENTER;
    /// The dark line around the letters.
    bool outline = true;
    bool italic = false;
    /// Breaks lines at spaces to fit the width.
    bool wrap = false;
    /// A text that does not fit shrinks, down to this size.
    float minSize = 20;
};

/// A label in UTF-8, Cyrillic included. It understands `<color=red>` or `<color=#7BC7F3>`, `<i>`, `<b>`, `<size=30>` or
/// `<size=80%>`, and line breaks. Letters of different sizes stand a space apart.
class Text final : public Graphic {
public:
    explicit Text(std::string text = "", const TextStyle& style = {});

    TextStyle Style;
    /// Heavier than the face's own bold.
    bool Bold = false;
    /// The colour of the outline.
    engine::Color UnderlayColor = colors::INK;

    const std::string& GetText() const;
    void SetText(std::string text);
    /// Without its tags.
    std::string PlainText() const;
    /// Whether it overflows its rectangle even at its least size.
    bool IsClipped() const;

    Vec2 Measure(float width) const override;
    void Draw(DrawList& list, const Affine& toScreen, Vec2 size, engine::Color tint) const override;
    bool IsContent() const override { return true; }

private:
    struct Fitting {
        /// Of the style's size.
        float Scale = 1;
        bool Fits = true;
    };

    const RichText& Parsed() const;
    /// Also leaves the lines broken for that room.
    Fitting FitInto(Vec2 room) const;

    std::string _text;
    mutable std::optional<RichText> _parsed;
};

} // namespace engine
