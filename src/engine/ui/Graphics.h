#pragma once

#include "engine/graphics/Sprite.h"
#include "engine/ui/RichText.h"
#include "engine/ui/Widget.h"

namespace engine {

/// What fills a widget's rectangle. One that is disabled is not drawn, though its children are.
class Graphic : public WidgetPart {
public:
    engine::Color Color;
    /// Whether touches stop here, as on a window's back, instead of reaching what lies behind.
    bool BlocksTouches = false;
    /// It fills the whole screen instead, unsafe edges and all: a backdrop.
    bool FullScreen = false;

    /// The size that it would like when it may be this wide.
    virtual Vec2 Measure(float width) const = 0;
    /// Fills the rectangle from the origin to `size`.
    virtual void Draw(DrawList& list, const Affine& toScreen, Vec2 size, engine::Color tint) const = 0;
    /// Whether it lies within its widget's padding, and gives way in a row that is too full, as texts do.
    virtual bool IsContent() const { return false; }
};

enum class ImageMode {
    /// As large as fits, keeping its shape.
    Fit,
    /// As small as covers the rectangle, keeping its shape.
    Cover,
    /// Over the whole rectangle; as a nine-slice if the sprite has a border.
    Stretch,
};
enum class FillMode { Horizontal, Vertical, Radial };

class Image final : public Graphic {
public:
    explicit Image(engine::Sprite sprite = {}, ImageMode mode = ImageMode::Fit);

    /// With no sprite nothing is drawn.
    engine::Sprite Sprite;
    ImageMode Mode = ImageMode::Fit;
    /// From the left, from the bottom, or clockwise from the top.
    FillMode Filling = FillMode::Horizontal;

    float FillAmount() const { return _fillAmount; }
    void SetFillAmount(float amount) { _fillAmount = Clamp01(amount); }
    /// Gives the widget the sprite's own size, but never more than its parent has room for.
    void SetNativeSize();

    Vec2 Measure(float width) const override;
    void Draw(DrawList& list, const Affine& toScreen, Vec2 size, engine::Color tint) const override;

private:
    float _fillAmount = 1;
};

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
