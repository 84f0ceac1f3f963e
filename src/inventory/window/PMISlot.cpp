/*
 * Fills a slot with a stack of one item, saves its name and marks the slot as chosen; a tap only
 * moves that mark here.
 */
#include "inventory/window/PMISlot.h"

#include "engine/ui/Image.h"
#include "inventory/InventoryPresenter.h"
#include "inventory/quickbar/PMIOuterSlot.h"
#include "player/buffs/PMIItem.h"

namespace game {

void PMISlot::Initialize(Ref<game::PMIItem> item, InventoryPresenter& inventory, int count) {
    PMIItem = item;
    ItemImage->Sprite = item->Sprite;
    // The excess is neither shown nor counted: 7 with a limit of 5 gives 5.
    SetCount(std::min(count, inventory.GetOuterPMISlot()->MaxCountInSlot));
    Remember(item->Name);
    DisableAllOutlines(inventory, false);
    ConfigureAction([this, inventory = Ref(inventory)] { DisableAllOutlines(*inventory, false); });
}

void PMISlot::ClearSlot() {
    // Not as the scene starts, before the save has been read.
    if (PMIItem) Forget();
    PMIItem = nullptr;
    StackSlot::ClearSlot();
}

} // namespace game
