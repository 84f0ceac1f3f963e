#include "world/loot/LootablePMI.h"

#include "core/SaveData.h"
#include "core/SaveKeys.h"
#include "inventory/InventoryPresenter.h"
#include "inventory/quickbar/PMIOuterSlot.h"
#include "inventory/shop/ShopPresenter.h"
#include "inventory/window/PMISlot.h"
#include "player/buffs/PMIItem.h"

namespace game {

Task<> LootablePMI::CollectAsync(Ref<ShopPresenter> presenter, int, CancelSource) {
    if (IntantUse) {
        PMIitem->Use();
        ChangeCount(-1);
        co_return;
    }
    EquipPMI(presenter->Inventory());
    co_await NextFrame();
}

void LootablePMI::EquipPMI(InventoryPresenter& inventory) {
    const auto holder = inventory.GetSlotWithPMI(PMIitem);
    const auto slot = holder ? holder : inventory.GetFirstEmptyPMISlot();
    const auto quickSlot = holder ? inventory.GetOuterPMISlotWithItem(PMIitem) : inventory.GetFirstEmptyPMIOuterSlot();
    if (!slot || !quickSlot) return;

    const int total = Count + (holder ? quickSlot->CountInSlot : 0);
    slot->Initialize(PMIitem, inventory, total);
    quickSlot->Initialize(PMIitem, total);
    inventory.AddPMI(PMIitem, Count);
    // What the slot holds, which its limit may have cut short; the rest is owned, and a restart must not load it.
    SaveData::SaveInt(PMIitem->Name + SaveKeys::EQUIPED_ITEM, quickSlot->CountInSlot, true);
    Destroy(GetObject());
}

} // namespace game
