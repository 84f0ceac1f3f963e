#pragma once

#include "core/Game.h"

namespace game {

class ShopPresenter;

/// Something that the player can collect.
class ILootable {
public:
    virtual Task<> CollectAsync(Ref<ShopPresenter> presenter, int count, CancelSource tokenSource) = 0;
    virtual std::string GetName(bool withoutSpaces) const = 0;
    virtual Object& GetObject() const = 0;

protected:
    ~ILootable() = default;
};

} // namespace game
