#include "playtest/monkey/Situation.h"

#include "core/AdminCmds.h"
#include "engine/Application.h"
#include "engine/base/Saturating.h"
#include "engine/ui/Input.h"
#include "inventory/InventoryPresenter.h"
#include "inventory/quickbar/PMIOuterSlot.h"
#include "inventory/quickbar/ThrowingOuterSlot.h"
#include "inventory/shop/ShopPresenter.h"
#include "inventory/vending/GrenadeVendingItem.h"
#include "inventory/vending/PMIVendingItem.h"
#include "inventory/window/GrenadeSlot.h"
#include "inventory/window/PMISlot.h"
#include "inventory/window/WeaponSlot.h"
#include "player/buffs/PMIItem.h"
#include "player/items/ArmorItem.h"
#include "player/items/WeaponItem.h"
#include "player/vitals/PlayerModel.h"
#include "player/weapons/BaseGrenade.h"
#include "player/weapons/BulletModel.h"
#include "scenes/templates/Items.h"
#include "world/zombies/EnemyPresenter.h"

namespace playtest {

using namespace game;

namespace {

constexpr float STOREY_REACH = 10;

std::string Describe(const Ref<BaseItem>& item, const InventoryPresenter& inventory) {
    const auto weapon = item.As<WeaponItem>();
    // The stick is meant to be forgotten: one always lies in the shop room.
    const bool staysOwned = item->Name != "NailStick";
    const bool owned = staysOwned && inventory.ContainsItem(item);
    std::string text = fmt::format("{}: owned {}, level {}", item->Name, owned, item->ItemLevel());
    // Any other armor is new when it is next bought or made.
    if (weapon || owned || item == inventory.GetEquipedArmor())
        text += fmt::format(", durability {}", BaseItem::WholeDurability(item->CurrentDurability));
    if (weapon && weapon->EquipedBulletCount > 0)
        text += fmt::format(", {} {}", weapon->EquipedBulletCount, weapon->EquipedBullet->Stats->Name);
    return text + "\n";
}

std::string Stack(const auto& goods, int count) {
    return goods ? fmt::format(" {} {}", goods->Name, count) : std::string(" -");
}

/// The grenade and consumable slots, in order, open or shut.
std::string WindowStacks(const InventoryPresenter& inventory) {
    std::string text = "window:";
    for (const auto& slot : inventory.GetAllSlotsWithType<GrenadeSlot>())
        text += Stack(slot->GrenadeItem, slot->CountInSlot);
    for (const auto& slot : inventory.GetAllSlotsWithType<PMISlot>()) text += Stack(slot->PMIItem, slot->CountInSlot);
    return text + "\n";
}

/// What each slot holds, in order.
std::string QuickBar(const InventoryPresenter& inventory) {
    std::string text = "quick bar:";
    for (const auto& slot : inventory.OuterInventory->OuterSlots) {
        if (const auto grenades = slot.As<ThrowingOuterSlot>())
            text += Stack(grenades->GrenadeItem, grenades->CountInSlot);
        else if (const auto consumables = slot.As<PMIOuterSlot>())
            text += Stack(consumables->pmiItem, consumables->CountInSlot);
        else
            text += " " + (slot->Item.As<WeaponItem>() ? slot->Item->Name : "-");
    }
    return text + "\n";
}

/// The grenade slot marked as the one whose stack the quick bar holds.
std::string Framed(const InventoryPresenter& inventory) {
    for (const auto& slot : inventory.GetAllSlotsWithType<GrenadeSlot>())
        if (slot->Outline->GetObject().ActiveSelf())
            return fmt::format("the window frames {}\n", slot->GrenadeItem ? slot->GrenadeItem->Name : "an empty slot");
    return "the window frames no grenade\n";
}

} // namespace

bool IsInPlay() {
    return Scenes::ActiveName() == "Game" && Service<ShopPresenter>().LoadoutIsRestored();
}

bool IsOpening() {
    return Scenes::ActiveName() == "Game" && !Service<ShopPresenter>().LoadoutIsRestored();
}

bool HeroIsDead() {
    return Service<PlayerModel>().Died;
}

bool AdIsShowing() {
    return Application::Current().IsGamePaused();
}

float WayToNearestZombie() {
    const Vec2 hero = Service<PlayerModel>().Stats->GetObject().Position();
    float nearest = INFINITY;
    for (const auto& zombie : Scenes::FindAll<EnemyPresenter>()) {
        const Vec2 way = zombie->GetObject().Position() - hero;
        if (!zombie->Model->Stats.Died && std::abs(way.y) < STOREY_REACH && std::abs(way.x) < std::abs(nearest))
            nearest = way.x;
    }
    return nearest;
}

std::vector<Ref<Object>> ReachableControls() {
    std::vector<Ref<Object>> controls = ShownControls();
    std::erase_if(controls, [](const Ref<Object>& control) { return Input::ObjectAt(MiddleOf(*control)) != control; });
    return controls;
}

std::vector<Ref<Object>> ShownControls() {
    std::vector<Ref<Object>> controls;
    for (const auto& widget : ShownWidgets())
        if (widget->GetObject().Get<TouchArea>()) controls.emplace_back(widget->GetObject());
    return controls;
}

Vec2 MiddleOf(const Object& widget) {
    return widget.Get<Widget>()->VisibleRect().Center();
}

std::string Loadout() {
    const auto& inventory = Service<InventoryPresenter>();
    std::string text =
        fmt::format("{} coins, {} parts, wears {}, may carry {}\n", inventory.Model->Coins(), AdminCmds::PieceCount(),
                    inventory.GetEquipedArmor()->Name, inventory.GetMaxWeight());
    for (const auto& slot : inventory.GetAllSlotsWithType<WeaponSlot>())
        text += fmt::format("slot {}: {}\n", slot->Id, slot->Item.As<WeaponItem>() ? slot->Item->Name : "");
    for (const auto& slot : inventory.View->InventorySlots) text += slot->GetObject().ActiveSelf() ? "open " : "shut ";
    text += "\n";

    for (const auto& item : Service<ShopPresenter>().Model->Items) text += Describe(item, inventory);
    for (const auto& listing : items::Ammunition()) {
        BulletModel& bullet = items::Bullet(listing.Name);
        text += fmt::format("{}: {} + {}\n", listing.Name, inventory.GetBulletCount(bullet),
                            inventory.GetEquipedBulletCount(bullet));
    }
    for (const auto& row : inventory.GrenadeVendingItems) {
        const auto slot = inventory.GetSlotWithGrenade(row->GrenadeModel);
        text += fmt::format("{}: {}, loaded {}\n", row->ItemName, inventory.GetGrenadeCount(row->GrenadeModel),
                            slot ? slot->CountInSlot : 0);
    }
    for (const auto& row : inventory.PMIVendingItems)
        text += fmt::format("{}: {}, loaded {}\n", row->ItemName, inventory.GetEquipedPMICount(row->PMIItem),
                            row->GetEquippedPMICount(row->PMIItem));
    return text + WindowStacks(inventory) + QuickBar(inventory) + Framed(inventory);
}

} // namespace playtest
