/*
 * Answers which slot holds an item, is free or has a given id, without changing any slot. The
 * queries walk the window's or the quick bar's list in order, keep the slots of the wanted type
 * and test them with a small predicate; those for a single slot return null when nothing matches.
 * They differ mainly in what they count as empty and in whether a closed slot or a closed window
 * hides a slot.
 */
#include "inventory/InventoryPresenter.h"
#include "inventory/quickbar/PMIOuterSlot.h"
#include "inventory/quickbar/ThrowingOuterSlot.h"
#include "inventory/window/GrenadeSlot.h"
#include "inventory/window/PMISlot.h"
#include "player/buffs/PMIItem.h"
#include "player/items/DefaultItem.h"
#include "player/weapons/BaseGrenade.h"

namespace game {
namespace {

constexpr int WEAPON_SLOTS = 3;

// A null on either side never matches, so a search for null finds nothing instead of the first
// empty slot.
template <class T>
bool SameName(const Ref<T>& held, const Ref<T>& wanted) {
    return held && wanted && held->Name == wanted->Name;
}

// Asks for the slot's own flag, which closing the window around it leaves alone, so free slots can
// be found while the window is closed.
bool IsOpen(const Component& slot) {
    return slot.GetObject().ActiveSelf();
}

} // namespace

// Slots closed by the armor are searched too, so an item left in one still counts as equipped.
Ref<InventorySlot> InventoryPresenter::GetSlotWithItem(Ref<BaseItem> item) const {
    return FindInner<InventorySlot>([&](auto& slot) { return SameName(slot.Item, item); });
}

Ref<GrenadeSlot> InventoryPresenter::GetSlotWithGrenade(Ref<BaseGrenade> grenade) const {
    return FindInner<GrenadeSlot>([&](auto& slot) { return SameName(slot.GrenadeItem, grenade); });
}

Ref<PMISlot> InventoryPresenter::GetSlotWithPMI(Ref<PMIItem> pmi) const {
    return FindInner<PMISlot>([&](auto& slot) { return SameName(slot.PMIItem, pmi); });
}

Ref<GrenadeSlot> InventoryPresenter::GetFirstSlotWithGrenade() const {
    return FindInner<GrenadeSlot>([](auto& slot) { return bool(slot.GrenadeItem); });
}

Ref<PMISlot> InventoryPresenter::GetFirstSlotWithPMI() const {
    return FindInner<PMISlot>([](auto& slot) { return bool(slot.PMIItem); });
}

Ref<GrenadeSlot> InventoryPresenter::GetFirstEmptyGrenadeSlot() const {
    return FindInner<GrenadeSlot>([](auto& slot) { return !slot.GrenadeItem && IsOpen(slot); });
}

Ref<PMISlot> InventoryPresenter::GetFirstEmptyPMISlot() const {
    return FindInner<PMISlot>([](auto& slot) { return !slot.PMIItem && IsOpen(slot); });
}

// A slot that holds just its default item counts as empty here.
Ref<InventorySlot> InventoryPresenter::GetFirstNonEmptySlot() const {
    return FindInner<InventorySlot>([](auto& slot) { return slot.Item && slot.Item != slot.DefaultItem; });
}

// Needs the window open, unlike the searches for grenade and consumable slots. A slot whose item
// is null passes only if its default is null as well.
Ref<InventorySlot> InventoryPresenter::GetFirstEmptySlot() const {
    return FindInner<InventorySlot>(
        [](auto& slot) { return slot.Item == slot.DefaultItem && slot.GetObject().ActiveInHierarchy(); });
}

Ref<InventorySlot> InventoryPresenter::GetSlotWithID(int id) const {
    return FindInner<InventorySlot>([&](auto& slot) { return slot.Id == id; });
}

// Default items count as items here, and the main slot, id 0, is left out. With the window closed,
// this returns all other filled slots, open or not.
std::vector<Ref<InventorySlot>> InventoryPresenter::GetDisableSlotsWithItems() const {
    return Select<InventorySlot>(View->InventorySlots, [](auto& slot) {
        return slot.Item && !slot.GetObject().ActiveInHierarchy() && slot.Id != 0;
    });
}

Ref<ThrowingOuterSlot> InventoryPresenter::GetOuterGrenadeSlot() const {
    return First(OuterSlotsOfType<ThrowingOuterSlot>());
}

Ref<PMIOuterSlot> InventoryPresenter::GetOuterPMISlot() const {
    return First(OuterSlotsOfType<PMIOuterSlot>());
}

Ref<PMIOuterSlot> InventoryPresenter::GetOuterPMISlotWithItem(Ref<PMIItem> pmi) const {
    return FindOuter<PMIOuterSlot>([&](auto& slot) { return SameName(slot.pmiItem, pmi); });
}

Ref<PMIOuterSlot> InventoryPresenter::GetFirstEmptyPMIOuterSlot() const {
    return FindOuter<PMIOuterSlot>([](auto& slot) { return !slot.pmiItem && IsOpen(slot); });
}

Ref<OuterSlot> InventoryPresenter::GetOuterSlotWithItem(Ref<BaseItem> item) const {
    return FindOuter<OuterSlot>([&](auto& slot) { return SameName(slot.Item, item); });
}

// Ids 0, 1 and 2 are weapon slots: with the main one all three are taken, without it 1 and 2.
std::vector<Ref<OuterSlot>> InventoryPresenter::GetAllWeaponOuterSlots(bool withMain) const {
    return FindAllOuterSlots([&](OuterSlot& slot) { return slot.Id < WEAPON_SLOTS && (withMain || slot.Id > 0); });
}

std::vector<Ref<OuterSlot>>
InventoryPresenter::FindAllOuterSlots(const std::function<bool(OuterSlot&)>& predicate) const {
    return Select<OuterSlot>(OuterInventory->OuterSlots, predicate);
}

} // namespace game
