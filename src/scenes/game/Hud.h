#pragma once

#include "scenes/game/Hero.h"

namespace game {

class BuffUIController;
class InteractButton;
class PlayerUIContainer;

struct Hud {
    Ref<PlayerUIContainer> Widgets;
    Ref<TouchArea> WalkLeft;
    Ref<TouchArea> WalkRight;
    Ref<InteractButton> Interact;
    Ref<BuffUIController> Buffs;
};

/// Registers the buff icon's template.
void RegisterHudTemplates();
/// Adds all that lies over the world but the inventory's screens: the bars, the controls of the left thumb, the death
/// panels and the opening from black.
Hud BuildHud(const HeroParts& hero);

/// The boxes of the controls on these screens, in interface pixels, as they were laid out for this frame; none on a
/// screen that is hidden.
std::vector<Rect> ControlBoxes(const std::vector<Ref<Canvas>>& screens);

} // namespace game
