#pragma once

#include "engine/ui/Widget.h"

namespace engine {

/// Replaces `placements` with those of the active widgets on and below a canvas's object. `wanted` and the widgets
/// above it count as active.
void LayOutTree(const Object& root, const CanvasSettings& canvas, std::vector<Placement>& placements,
                const Widget* wanted = nullptr);

/// What of a placement no scroll view cuts off, on the screen; of no size when there is none.
Rect VisiblePart(const Rect& onScreen, const Placement& placement, const Affine& canvasToScreen);

} // namespace engine
