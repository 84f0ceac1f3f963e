#pragma once

#include "engine/graphics/Sprite.h"

#include <array>
#include <cstdint>
#include <optional>
#include <span>

namespace engine {

struct Vertex {
    Vec2 Position;
    std::array<std::uint8_t, 4> Rgba;
    Vec2 Uv;
};

/// A convex piece of a texture.
class Polygon {
public:
    /// The corner `rect.Min` shows `uv.Min`.
    Polygon(const Rect& rect, const Rect& uv, Color color);
    explicit Polygon(const std::array<Vertex, 4>& corners);

    static std::array<std::uint8_t, 4> Pack(Color color);

    std::span<const Vertex> Corners() const { return {_corners.data(), _count}; }
    Rect Bounds() const;
    void Transform(const Affine& transform);
    /// Keeps what lies on the side of `point` that `normal` points to. Corners that are made take a neighbour's colour.
    void Cut(Vec2 point, Vec2 normal);
    void Cut(const Rect& keep);

private:
    std::array<Vertex, 16> _corners;
    std::size_t _count = 4;
};

/// A frame's triangles in interface pixels, gathered into batches of one texture each. A piece joins the earliest batch
/// of its texture that it can reach without passing under anything that it overlaps, so the picture is the same as if
/// all were drawn in order, and a page of cards takes no more batches than one card.
class DrawList {
public:
    struct Batch {
        /// An atlas page's number, or `GLYPHS`.
        int Texture = 0;
        std::vector<Vertex> Vertices;
        std::vector<int> Indices;
        std::vector<Rect> Covered;
    };
    static constexpr int GLYPHS = -1;

    Color Background = colors::BLACK;

    /// Draws the sprite's `Bounds` through `toWorld`, multiplied by `tint`.
    void AddSprite(Sprite sprite, const Affine& toWorld, Color tint);
    /// `polygon` is in interface pixels.
    void Add(int texture, const Polygon& polygon);

    /// Empties the list, and keeps its memory.
    void Clear();
    /// From the world to interface pixels.
    const Affine& View() const { return _view; }
    /// With no view, what follows lies on the screen.
    void SetView(const Affine& view = {}) { _view = view; }
    /// The world's y runs up, and the screen's down.
    bool IsInWorld() const { return _view.Y.y < 0; }
    /// Cuts what is added from now on to this rectangle of the screen.
    void SetClip(const std::optional<Rect>& clip) { _clip = clip; }

    std::span<const Batch> Batches() const { return {_batches.data(), _used}; }

private:
    template <std::size_t COUNT>
    void Append(int texture, std::span<const Vertex, COUNT> corners, const Rect& bounds);
    Batch& BatchFor(int texture, const Rect& bounds);

    std::vector<Batch> _batches;
    std::size_t _used = 0;
    Affine _view;
    Rect _screen;
    std::optional<Rect> _clip;
};

} // namespace engine
