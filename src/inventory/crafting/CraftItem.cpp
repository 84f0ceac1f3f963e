/*
 * Marks a recipe as selected or not by switching its outline's alpha between 1 and 0.
 */
#include "inventory/crafting/CraftItem.h"

#include "engine/ui/Image.h"

namespace game {

void CraftItem::EnableOutline() {
    Outline->Color.A = 1;
}

void CraftItem::DisableOutline() {
    Outline->Color.A = 0;
}

} // namespace game
