/*
 * Fills a slot with a stack of grenades, saves their name, marks the slot as the chosen one of its
 * kind, and hands the stack to the quick bar on a tap.
 */
#include "inventory/window/GrenadeSlot.h"

#include "engine/ui/Image.h"
#include "inventory/InventoryPresenter.h"
#include "inventory/quickbar/ThrowingOuterSlot.h"
#include "player/weapons/BaseGrenade.h"

namespace game {

void GrenadeSlot::Initialize(Ref<BaseGrenade> grenade, InventoryPresenter& inventory, int count) {
    GrenadeItem = grenade;
    ItemImage->Sprite = grenade->Sprite;
    SetCount(count);
    Remember(grenade->Name);
    DisableAllOutlines(inventory, false);
    ConfigureAction([this, inventory = Ref(inventory)] { LoadIntoQuickBar(*inventory); });
}

void GrenadeSlot::LoadIntoQuickBar(InventoryPresenter& inventory) {
    const auto outer = inventory.GetOuterGrenadeSlot();
    if (!outer || !GrenadeItem) return;
    DisableAllOutlines(inventory, false);
    // `CountInSlot` is read at the tap, so the quick bar gets the present count, not the one given
    // to `Initialize`.
    outer->Initialize(GrenadeItem, CountInSlot);
}

void GrenadeSlot::ClearSlot() {
    // Not as the scene starts, before the save has been read.
    if (GrenadeItem) Forget();
    GrenadeItem = nullptr;
    StackSlot::ClearSlot();
}

} // namespace game
