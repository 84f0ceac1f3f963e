/*
 * Builds saves, turns the loadout and the save into text that can be compared, and drives the shop
 * for the cases that share this fixture. Some of the reading helpers check as they go, so calling
 * one can fail a case by itself.
 */
#include "inventory/InventoryTest.h"

#include "inventory/shop/ShopCollisionZone.h"
#include "playtest/monkey/Situation.h"

namespace game {
namespace {

std::string WeaponName(const Ref<BaseItem>& item) {
    return item.As<WeaponItem>() ? item->Name : "";
}

} // namespace

StoreEntries InventoryTest::Saved(const std::string& armor, const std::vector<std::string>& weapons,
                                  StoreEntries more) {
    // emplace leaves a key that is already there, so what the caller passes in more wins over
    // these entries.
    const auto equip = [&](const std::string& name) {
        more.emplace(name + "Buyed", name);
        more.emplace(name + "Equiped", name);
    };
    if (!armor.empty()) equip(armor);
    for (std::size_t slot = 0; slot < weapons.size(); ++slot) {
        equip(weapons[slot]);
        more.emplace(fmt::format("{}SavedInventorySlot", slot), weapons[slot]);
    }
    more.emplace("Coins", RICH);
    return more;
}

std::vector<std::string> InventoryTest::Weapons() {
    std::vector<std::string> names;
    for (const auto& slot : Inventory().GetAllSlotsWithType<WeaponSlot>()) {
        names.push_back(WeaponName(slot->Item));
        EXPECT_EQ(WeaponName(Inventory().OuterInventory->OuterSlots[slot->Id]->Item), names.back()) << slot->Id;
    }
    // The hand must hold the weapon of the first slot, so a case that switches to another slot
    // fails here.
    EXPECT_EQ(WeaponName(Inventory().GetWeaponController().Weapon), names.front());
    return names;
}

std::string InventoryTest::Loadout() {
    // Called for its checks alone; the names are dropped.
    Weapons();
    return playtest::Loadout();
}

std::string InventoryTest::SavedProgress() {
    std::string text;
    // A timer's key and number stay in, so one that is added or removed still shows up; only its
    // text is left out.
    for (const std::string& key : Store::Keys())
        text += fmt::format("{} {} {}\n", key, Store::GetInt(key),
                            key.find("Timer") == std::string::npos ? Store::GetString(key) : "");
    return text;
}

void InventoryTest::OpenShop(const std::string& page) {
    if (!Shop().View->ShopPanelIsActive()) {
        if (!IsShown("OpenShop")) WalkTo(Scenes::Find<ShopCollisionZone>()->GetObject());
        Tap("OpenShop");
    }
    // While the notices are shown the tab is not tapped, so the caller is left at the notices.
    if (!IsShown("Notices")) Tap(page + "Tab");
}

void InventoryTest::EquipInSlot(std::string_view weapon, int slot) {
    Tap(Item(weapon).ActionButton);
    Tap(fmt::format("Place{}", slot));
    ASSERT_TRUE(WaitUntil([] { return !Inventory().View->IsOpen(); }));
}

void InventoryTest::WaitForReload() {
    // The reload may not have begun yet, and the check below would then pass at once.
    Wait(0.6f);
    ASSERT_TRUE(WaitUntil([] { return !WeaponSlot::IsAnyWeaponReloading(Inventory()); }));
    Step(2);
}

void InventoryTest::ExpectNoChange(const std::function<void()>& action) {
    const std::string loadout = Loadout(), progress = SavedProgress();
    ForgetSounds();
    action();
    // Gives effects that come a few frames late the time to show.
    Step(3);
    EXPECT_EQ(Loadout(), loadout);
    EXPECT_EQ(SavedProgress(), progress);
}

} // namespace game
