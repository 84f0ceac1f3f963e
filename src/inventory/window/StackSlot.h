#pragma once

#include "inventory/window/InventorySlot.h"

namespace game {

/// What the window's grenade and consumable slots share: a count, and a mark on the one last chosen of their kind.
class StackSlot : public InventorySlot {
public:
    /// On an object of its own.
    Ref<Image> Outline;

    int CountInSlot = 0;

    /// Among the slots of this kind; unless `allDisable`, this one's is then shown.
    void DisableAllOutlines(InventoryPresenter& inventory, bool allDisable);
    /// Takes `amount` away, and empties the slot at 0.
    void UpdateCountInSlot(InventoryPresenter& inventory, int amount);
    void ClearSlot() override;

protected:
    virtual Text& CountLabel() const = 0;
    void SetCount(int count);
    /// Saves what it holds, so that a restart puts each stack back where it was.
    void Remember(const std::string& name) const;
    void Forget() const;
};

} // namespace game
