#pragma once

#include "player/items/BaseItem.h"

namespace game {

/// What the player wears. Its level opens the inventory's slots and sets how much ammunition he can carry.
class ArmorItem final : public BaseItem {
public:
    /// What he wears when he has nothing else. It never breaks.
    static constexpr const char* DEFAULT_ARMOR_NAME = "Bum's Jersey";

    Ref<Text> ItemLevelText;

    bool IsDefault() const { return Name == DEFAULT_ARMOR_NAME; }
};

} // namespace game
