#pragma once

#include "world/loot/LootableItem.h"

namespace game {

class InventoryPresenter;
class WeaponItem;

/// A weapon, for which the player chooses a slot. A second copy of a gun that he carries gives its ammunition.
class LootableWeapon final : public LootableItem {
public:
    Task<> CollectAsync(Ref<ShopPresenter> presenter, int count, CancelSource tokenSource) override;

private:
    Task<> TakeOnceEquipped(Ref<ShopPresenter> presenter, Ref<WeaponItem> weapon);
    void Refill(InventoryPresenter& inventory, WeaponItem& weapon);

    bool _awaitsSlot = false;
};

} // namespace game
