#pragma once

#include "engine/ui/Controls.h"

namespace engine {

/// What a finger comes down on.
struct Hit {
    /// False when it reaches the world.
    Ref<Widget> Item;
    /// False when the widget only stops it.
    Ref<TouchArea> Area;
    Ref<ScrollView> Scroller;
    Ref<Canvas> Root;
    Rect OnScreen;
    bool Interactable = true;
};

/// While the game is paused, only canvases that outlive scenes do.
bool TakesTouches(const Canvas& canvas);
/// Goes by the last layout.
Hit HitTest(Vec2 point);
/// A control's rectangle, grown to the least size that a finger needs.
Rect Reach(const Rect& onScreen);

} // namespace engine
