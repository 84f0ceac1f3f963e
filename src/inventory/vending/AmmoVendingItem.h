#pragma once

#include "inventory/vending/VendingItem.h"

namespace game {

class BulletModel;
class WeaponSlot;

/// Sells ammunition. A pack for an equipped gun is carried at once if it fits; that gun goes into the hand, and is
/// reloaded when the player leaves the page.
class AmmoVendingItem final : public VendingItem {
public:
    /// The template, as the weapons list it.
    Ref<game::BulletModel> BulletModel;

    void BuyItem() override;
    void UpdateUI() override;

private:
    const std::string& GoodsName() const override;
    Task<> SupplyWeapons();
    /// Whether the slot's gun takes this ammunition, and has a button of it that has room for the rounds.
    bool Feeds(const WeaponSlot& slot, int rounds) const;
};

} // namespace game
