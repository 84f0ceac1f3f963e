#pragma once

#include "inventory/vending/VendingItem.h"

namespace game {

class PMIItem;

/// Sells a consumable, and loads it into the slots.
class PMIVendingItem final : public VendingItem {
public:
    /// The template.
    Ref<game::PMIItem> PMIItem;
    /// Needs its `Image`, and a label below it.
    Ref<Button> EquipButton;
    Sound EquipSound, UnequipSound;

    void BuyItem() override;
    void UpdateUI() override;

    void EquipPMI();
    void UnequipPMI();
    /// How many of these the quick bar holds.
    int GetEquippedPMICount(Ref<game::PMIItem> pmi) const;
    /// Of every consumable row.
    void UpdateAllButtonsState();
    static void SetButtonState(Button& button, bool isEquiped);

private:
    const std::string& GoodsName() const override;
    void Unload(Ref<game::PMIItem> pmi);
};

} // namespace game
