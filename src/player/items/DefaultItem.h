#pragma once

#include "player/items/BaseItem.h"

namespace game {

/// What an empty slot holds.
class DefaultItem final : public BaseItem {
public:
    static constexpr const char* NAME = "DefaultItem";
};

} // namespace game
