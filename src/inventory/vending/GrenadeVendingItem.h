#pragma once

#include "inventory/vending/VendingItem.h"

namespace game {

class BaseGrenade;
class GrenadeSlot;

/// Sells a kind of grenade, and loads it into the slots.
class GrenadeVendingItem final : public VendingItem {
public:
    /// The template.
    Ref<BaseGrenade> GrenadeModel;
    /// Needs its `Image`, and a label below it.
    Ref<Button> EquipButton;

    void BuyItem() override;
    void UpdateItemCount() override;
    void UpdateUI() override;

    void EquipGrenade();
    void UnequipGrenade();
    /// How many of this kind the quick bar holds.
    int GetEquippedGrenadeCount() const;
    /// Of every grenade row.
    void UpdateAllButtonsState();
    void ChangeAllButtonsState();
    static void SetButtonState(Button& button, bool isEquiped);

private:
    const std::string& GoodsName() const override;
    void ShowOwnState();
    void Unload(GrenadeSlot& slot);
};

} // namespace game
