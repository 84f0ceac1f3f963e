#pragma once

#include "core/Game.h"

namespace game {

/// Where along x a thing may be laid down beside someone with its solid clear of the walls and shut doors. A solid that
/// starts inside one is pushed out of whichever face is nearer, maybe the far one, and what lies beyond one is out of
/// the hero's reach.
struct ClearSpan {
    /// Of the thing's origin. In a gap narrower than its solid, `Least` exceeds `Most`.
    float Least = 0;
    float Most = 0;

    /// Seen from `fromX`, where the thing's origin lies now and its solid covers `body`: the walls and shut doors
    /// within `reach` on either side, at the height of the solid's middle, bound the span; those beyond them do not.
    static ClearSpan From(float fromX, const Rect& body, float reach);

    /// The nearest x to `x` in the span; in a gap narrower than the solid, the gap's middle.
    float Nearest(float x) const;
};

} // namespace game
