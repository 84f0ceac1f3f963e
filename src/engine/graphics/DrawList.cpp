/*
 * Sorts a frame's sprites and polygons into batches by texture without changing what covers what.
 * `AddSprite` and `Add` drop what is out of sight, cut what crosses the clip, and hand the rest to
 * `Append`, which asks `BatchFor` for a batch and then notes the covered area with `Cover`. Those
 * noted areas decide how far back later pieces may go. `Clear` starts a new frame and reads the
 * screen's size, so a resize counts from then on.
 */
#include "engine/graphics/DrawList.h"

#include "engine/graphics/Atlas.h"
#include "engine/graphics/Camera.h"

namespace engine {

namespace {

/// Rectangles that only touch, such as the rows of a table, do not count.
bool Intersect(const Rect& a, const Rect& b) {
    return a.Min.x < b.Max.x && b.Min.x < a.Max.x && a.Min.y < b.Max.y && b.Min.y < a.Max.y;
}

float Area(const Rect& rect) {
    return rect.Size().x * rect.Size().y;
}

/// Neighbours, such as the letters of a word or the limbs of a figure, are remembered as one rectangle.
void Cover(std::vector<Rect>& covered, const Rect& bounds) {
    if (!covered.empty()) {
        const Rect joined = covered.back().Joined(bounds);
        // Two squares of 10 by 10 with a gap of 3 join, as 230 is at most 1.2 * 200, but with a
        // gap of 5 they make 250 and stay apart. The joined rectangle may claim empty space, which
        // can cost a batch but never spoils the order.
        if (Area(joined) <= 1.2f * (Area(covered.back()) + Area(bounds))) {
            covered.back() = joined;
            return;
        }
    }
    covered.push_back(bounds);
}

} // namespace

Polygon::Polygon(const Rect& rect, const Rect& uv, Color color) {
    const auto rgba = Pack(color);
    _corners[0] = {rect.Min, rgba, uv.Min};
    _corners[1] = {{rect.Max.x, rect.Min.y}, rgba, {uv.Max.x, uv.Min.y}};
    _corners[2] = {rect.Max, rgba, uv.Max};
    _corners[3] = {{rect.Min.x, rect.Max.y}, rgba, {uv.Min.x, uv.Max.y}};
}

Polygon::Polygon(const std::array<Vertex, 4>& corners) {
    std::copy(corners.begin(), corners.end(), _corners.begin());
}

std::array<std::uint8_t, 4> Polygon::Pack(Color color) {
    // The factor lets truncation give 255 for a full channel and nothing above it. Negative
    // channels and NaN become 0.
    const auto byte = [](float channel) { return std::uint8_t(channel > 0 ? std::min(channel, 1.0f) * 255.9f : 0); };
    return {byte(color.R), byte(color.G), byte(color.B), byte(color.A)};
}

Rect Polygon::Bounds() const {
    Rect bounds{_corners[0].Position, _corners[0].Position};
    for (const Vertex& corner : Corners()) bounds = bounds.Joined({corner.Position, corner.Position});
    return bounds;
}

void Polygon::Transform(const Affine& transform) {
    for (std::size_t i = 0; i < _count; ++i) _corners[i].Position = transform.Point(_corners[i].Position);
}

// Walks the edges, keeping each corner on the right side and adding one where an edge crosses the
// line. If everything lies outside, no corners are left.
void Polygon::Cut(Vec2 point, Vec2 normal) {
    const auto depth = [&](const Vertex& corner) {
        return (corner.Position.x - point.x) * normal.x + (corner.Position.y - point.y) * normal.y;
    };
    // The corners are overwritten while the old ones are still being read, hence the copy.
    const Polygon whole = *this;
    _count = 0;
    // One edge can write two corners, so it is only started while there is room for both.
    for (std::size_t i = 0; i < whole._count && _count + 2 <= _corners.size(); ++i) {
        const Vertex& from = whole._corners[i];
        const Vertex& to = whole._corners[(i + 1) % whole._count];
        const float a = depth(from), b = depth(to);
        if (a >= 0) _corners[_count++] = from;
        // A corner exactly on the line has depth 0 and was kept above, so it does not get a twin
        // here.
        if (a * b < 0) {
            // With depths of 3 and -1 the crossing lies at 3 / 4 of the way.
            const float t = a / (a - b);
            _corners[_count++] = {Lerp(from.Position, to.Position, t), from.Rgba, Lerp(from.Uv, to.Uv, t)};
        }
    }
}

void Polygon::Cut(const Rect& keep) {
    Cut(keep.Min, {1, 0});
    Cut(keep.Min, {0, 1});
    Cut(keep.Max, {-1, 0});
    Cut(keep.Max, {0, -1});
}

// A crowd is thousands of sprites, so they do not go through a `Polygon` unless they have to be cut.
void DrawList::AddSprite(Sprite sprite, const Affine& toWorld, Color tint) {
    if (!sprite || tint.A <= 0) return;
    const SpriteInfo& info = *sprite.Info();
    const Affine place = _view * toWorld;
    // The four corners are sums of these parts, which saves transforming each one separately.
    const Vec2 left = place.Origin + place.X * info.Bounds.Min.x, right = place.Origin + place.X * info.Bounds.Max.x;
    const Vec2 bottom = place.Y * info.Bounds.Min.y, top = place.Y * info.Bounds.Max.y;
    const Rect bounds = place.Bounds(info.Bounds);
    if (!Intersect(bounds, _screen)) return;

    const auto rgba = Polygon::Pack(tint);
    const Rect& uv = info.Uv;
    // The bounds have y up and the texture has y down, so the bottom corners take `uv.Max.y`.
    const std::array<Vertex, 4> corners{{{left + bottom, rgba, {uv.Min.x, uv.Max.y}},
                                         {right + bottom, rgba, uv.Max},
                                         {right + top, rgba, {uv.Max.x, uv.Min.y}},
                                         {left + top, rgba, uv.Min}}};
    if (_clip) return Add(info.Page, Polygon(corners));
    Append(info.Page, std::span(corners), bounds);
}

void DrawList::Add(int texture, const Polygon& polygon) {
    const Rect bounds = polygon.Bounds();
    if (!Intersect(bounds, _clip.value_or(_screen))) return;
    if (!_clip || (_clip->Contains(bounds.Min) && _clip->Contains(bounds.Max)))
        return Append(texture, polygon.Corners(), bounds);
    Polygon inside = polygon;
    inside.Cut(*_clip);
    // The cut may leave fewer than three corners, which `Append` ignores.
    Append(texture, inside.Corners(), inside.Bounds());
}

void DrawList::Clear() {
    // The batches beyond `_used` keep their vectors, and `BatchFor` empties each one as it takes
    // it up again.
    _used = 0;
    _view = {};
    _screen = {{0, 0}, Screen::Size()};
    _clip.reset();
    Background = colors::BLACK;
}

template <std::size_t COUNT>
void DrawList::Append(int texture, std::span<const Vertex, COUNT> corners, const Rect& bounds) {
    if (corners.size() < 3) return;
    Batch& batch = BatchFor(texture, bounds);
    const int first = int(batch.Vertices.size());
    for (const Vertex& corner : corners) batch.Vertices.push_back(corner);
    // A fan around the first corner: four corners give 0, 1, 2 and 0, 2, 3, each shifted by
    // `first`. This needs a convex outline.
    for (int i = 2; i < int(corners.size()); ++i)
        for (const int corner : {0, i - 1, i}) batch.Indices.push_back(first + corner);
    Cover(batch.Covered, bounds);
}

DrawList::Batch& DrawList::BatchFor(int texture, const Rect& bounds) {
    // No batch before this one can match, so the search below need not go further. Without a match
    // it equals `_used`, and the search does not run at all.
    std::size_t earliest = 0;
    while (earliest < _used && _batches[earliest].Texture != texture) ++earliest;

    Batch* found = nullptr;
    const auto inTheWay = [&](const Rect& covered) { return Intersect(covered, bounds); };
    for (std::size_t i = _used; i-- > earliest;) {
        Batch& batch = _batches[i];
        // Checked before the overlap, because within one batch later triangles are drawn on top
        // anyway. Say batches hold textures 1, 2 and 3: a new piece of texture 1 joins the first,
        // unless it overlaps something in the second or third, and then a fourth is begun.
        if (batch.Texture == texture) found = &batch;
        if (i == earliest || std::any_of(batch.Covered.rbegin(), batch.Covered.rend(), inTheWay)) break;
    }
    if (found) return *found;

    // Growing may move the batches, so a reference returned earlier does not outlive this call.
    if (_used == _batches.size()) _batches.emplace_back();
    Batch& batch = _batches[_used++];
    batch.Texture = texture;
    batch.Vertices.clear();
    batch.Indices.clear();
    batch.Covered.clear();
    return batch;
}

} // namespace engine
