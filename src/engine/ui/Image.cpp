/*
 * Turns a sprite into textured polygons that fill a widget's rectangle. Drawing first settles
 * where the whole sprite would lie and which part of it shows, then sends one polygon, or the nine
 * pieces of a nine-slice, through the same steps: cut to the shown part, swept by a radial fill,
 * moved to the screen and added to the list. Until that move everything is in the widget's own
 * pixels, from its corner at zero.
 */
#include "engine/ui/Image.h"

#include "engine/graphics/Atlas.h"

#include <glm/common.hpp>

namespace engine {

namespace {

/// Hands `emit` the nine pieces of a sprite stretched over `rect`.
template <class Emit>
void Slice(const SpriteInfo& sprite, const Rect& rect, Color color, const Emit& emit) {
    // Margins that do not fit shrink.
    const Vec2 borders = glm::max(sprite.BorderTopLeft + sprite.BorderBottomRight, 1.0f);
    // Borders of 20 on both sides of a rectangle 30 wide give 30 / 40 = 0.75, so each takes 15 and
    // the middle has no width. Texture coordinates are not shrunk: margins are squeezed, not
    // cropped.
    const Vec2 shrink = glm::min(rect.Size() / borders, 1.0f);
    const Vec2 uvPerPixel = sprite.Uv.Size() / sprite.Size;
    const Vec2 at[] = {rect.Min, rect.Min + sprite.BorderTopLeft * shrink, rect.Max - sprite.BorderBottomRight * shrink,
                       rect.Max};
    const Vec2 uv[] = {sprite.Uv.Min, sprite.Uv.Min + sprite.BorderTopLeft * uvPerPixel,
                       sprite.Uv.Max - sprite.BorderBottomRight * uvPerPixel, sprite.Uv.Max};
    for (int y = 0; y < 3; ++y)
        for (int x = 0; x < 3; ++x)
            emit(Polygon({{at[x].x, at[y].y}, {at[x + 1].x, at[y + 1].y}},
                         {{uv[x].x, uv[y].y}, {uv[x + 1].x, uv[y + 1].y}}, color));
}

/// What a clock's hand has swept of a piece, in two convex halves.
template <class Emit>
void Sweep(const Polygon& piece, Vec2 center, float degrees, const Emit& emit) {
    // At 270 degrees the first half stays whole and the second is cut at the hand; at 90 the first
    // is cut and the second left out.
    for (const float start : {0.0f, 180.0f}) {
        if (degrees <= start) break;
        Polygon half = piece;
        half.Cut(center, {start == 0 ? 1 : -1, 0});
        if (degrees < start + 180) half.Cut(center, -Direction(degrees));
        emit(half);
    }
}

} // namespace

Image::Image(engine::Sprite sprite, ImageMode mode) : Sprite(sprite), Mode(mode) {}

void Image::SetNativeSize() {
    const auto widget = GetObject().Get<Widget>();
    if (!widget || !Sprite) return;
    widget->Place.size = Sprite.Size();
    widget->Confined = true;
}

Vec2 Image::Measure(float width) const {
    const Vec2 size = Sprite.Size();
    return Mode == ImageMode::Fit && size.x > width ? size * (std::max(width, 0.0f) / size.x) : size;
}

void Image::Draw(DrawList& list, const Affine& toScreen, Vec2 size, engine::Color tint) const {
    const engine::Color color = Color * tint;
    if (!Sprite || color.A <= 0 || _fillAmount <= 0 || size.x <= 0 || size.y <= 0) return;
    const SpriteInfo& sprite = *Sprite.Info();

    // A sprite of 100 by 50 in a square of 200 has ratios 2 and 4: `Fit` makes it 200 by 100,
    // `Cover` 400 by 200, cut back to the square.
    Rect shown{{0, 0}, size}, whole = shown;
    if (Mode != ImageMode::Stretch) {
        const Vec2 ratio = size / sprite.Size;
        const float scale = Mode == ImageMode::Fit ? std::min(ratio.x, ratio.y) : std::max(ratio.x, ratio.y);
        whole = Rect::Around(size * 0.5f, sprite.Size * scale);
        if (Mode == ImageMode::Fit) shown = whole;
    }
    if (Filling == FillMode::Horizontal) shown.Max.x -= shown.Size().x * (1 - _fillAmount);
    if (Filling == FillMode::Vertical) shown.Min.y += shown.Size().y * (1 - _fillAmount);
    // A nine-slice is not cut but made shorter, so that a bar keeps its end.
    const bool sliced = Mode == ImageMode::Stretch && sprite.HasBorder();
    const bool cut = !sliced && (Mode == ImageMode::Cover || _fillAmount < 1);

    const auto add = [&](Polygon piece) {
        piece.Transform(toScreen);
        list.Add(sprite.Page, piece);
    };
    const auto fill = [&](Polygon piece) {
        if (cut) piece.Cut(shown);
        if (Filling == FillMode::Radial && _fillAmount < 1) return Sweep(piece, size * 0.5f, 360 * _fillAmount, add);
        add(piece);
    };
    if (sliced)
        Slice(sprite, shown, color, fill);
    else
        fill(Polygon(whole, sprite.Uv, color));
}

} // namespace engine
