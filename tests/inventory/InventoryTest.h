#pragma once

#include "inventory/InventoryPresenter.h"
#include "inventory/quickbar/PMIOuterSlot.h"
#include "inventory/quickbar/ThrowingOuterSlot.h"
#include "inventory/shop/ShopPresenter.h"
#include "inventory/shop/StatsPanel.h"
#include "inventory/upgrades/AmmoUpgradePanel.h"
#include "inventory/vending/AmmoVendingItem.h"
#include "inventory/vending/GrenadeVendingItem.h"
#include "inventory/vending/PMIVendingItem.h"
#include "inventory/window/GrenadeSlot.h"
#include "inventory/window/PMISlot.h"
#include "inventory/window/WeaponSlot.h"
#include "player/buffs/PMIItem.h"
#include "player/items/ArmorItem.h"
#include "player/items/WeaponItem.h"
#include "player/weapons/BaseGrenade.h"
#include "player/weapons/BulletModel.h"
#include "player/weapons/WeaponController.h"
#include "scenes/templates/Items.h"
#include "support/GameTest.h"

namespace game {

/// The game scene, with short ways to its inventory and shop. Prices and levels are read from the items, never assumed.
class InventoryTest : public GameTest {
protected:
    static constexpr int RICH = 10'000'000;

    static InventoryPresenter& Inventory() { return Resolve<InventoryPresenter>(); }
    static ShopPresenter& Shop() { return Resolve<ShopPresenter>(); }
    static StatsPanel& Stats() { return First<StatsPanel>(); }
    static int Coins() { return Inventory().Model->Coins(); }
    static BaseItem& Item(std::string_view name) { return *Shop().FindItem(name); }
    static WeaponItem& Weapon(std::string_view name) { return dynamic_cast<WeaponItem&>(Item(name)); }
    static WeaponSlot& Slot(int id) { return *Inventory().GetSlotWithID(id).As<WeaponSlot>(); }
    static int Carried(const std::string& bullet) { return Inventory().GetEquipedBulletCount(items::Bullet(bullet)); }
    static int Stock(const std::string& bullet) { return Inventory().GetBulletCount(items::Bullet(bullet)); }
    template <class T = VendingItem>
    static T& Row(const std::string& name) {
        return Named<T>("Shop/" + name);
    }

    /// Figures of the item's present level that a test may change.
    static BaseItem::Level& Figures(BaseItem& item) { return const_cast<BaseItem::Level&>(*item.ItemStats); }

    /// The keys of a save in which these are owned: the armor worn, the weapons in slots 0, 1 and 2.
    static StoreEntries Saved(const std::string& armor, const std::vector<std::string>& weapons,
                              StoreEntries more = {});
    /// The names in the window's weapon slots, "" for none. It fails unless the quick bar and the hand agree.
    static std::vector<std::string> Weapons();
    /// All that a restart has to bring back, as lines of text.
    static std::string Loadout();
    /// The save, but for the timers, which change by themselves.
    static std::string SavedProgress();

    using GameTest::Tap;
    void Tap(const Ref<Button>& button) { Tap(button->GetObject()); }
    void OpenShop(const std::string& page);
    /// Taps the card's button, then the slot.
    void EquipInSlot(std::string_view weapon, int slot);
    void WaitForReload();
    /// The action must leave the loadout and the save as they were.
    void ExpectNoChange(const std::function<void()>& action);
};

} // namespace game
