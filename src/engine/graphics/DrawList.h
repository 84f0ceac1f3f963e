#pragma once

#include "engine/graphics/Sprite.h"

namespace engine {

/// A frame's triangles in the order in which they are drawn, gathered into a batch for each run of one texture.
class DrawList {
public:
    /// Draws the sprite's `Bounds` through `toWorld`, multiplied by `tint`.
    void AddSprite(Sprite sprite, const Affine& toWorld, Color tint);
};

} // namespace engine
