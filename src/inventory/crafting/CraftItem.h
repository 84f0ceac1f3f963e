#pragma once

#include "core/Game.h"

namespace game {

/// A recipe of the crafting page.
struct CraftItem {
    /// Of the shop item that it makes.
    std::string Name;
    Ref<Image> Icon;
    /// Selects it.
    Ref<Button> ActionButton;
    /// Stays active: it is shown and hidden by its alpha.
    Ref<Image> Outline;
    /// In spare parts, before what the item's level adds.
    int PriceCount = 0;
    Ref<Text> PriceText;
    int Level = 0;

    void EnableOutline();
    void DisableOutline();
};

} // namespace game
