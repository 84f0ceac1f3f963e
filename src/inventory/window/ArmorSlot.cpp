#include "inventory/window/ArmorSlot.h"

#include "engine/ui/Text.h"
#include "inventory/InventoryPresenter.h"
#include "inventory/Labels.h"
#include "player/items/ArmorItem.h"

namespace game {

void ArmorSlot::Initialize(Ref<BaseItem> item, InventoryPresenter& inventory) {
    if (!item) return;
    if (item.As<ArmorItem>()) ArmorLevelText->SetText(LevelText(item->ItemLevel()));
    ShowStatsOnTap();
    inventory.Model->SetMaxAmmoWeight(item->ItemStats->MaxWeight);
    Initialize(item);
}

void ArmorSlot::ClearSlot() {
    InventorySlot::ClearSlot();
    ArmorLevelText->SetText(LevelText(DefaultItem->ItemLevel()));
    // What it shows then, the jersey, is worn, and has stats as much as any other armor.
    ShowStatsOnTap();
}

} // namespace game
