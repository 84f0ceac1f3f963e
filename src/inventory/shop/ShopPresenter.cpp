/*
 * Carries out what the player does with an item: buying, equipping, unequipping, upgrading,
 * repairing and choosing ammunition. An operation changes the inventory or the item first and then
 * refreshes what shows it, such as the armor bar, the cards and the stats panel, because the
 * refreshes read the new state. The constructor ties these steps to the events of the shop, the
 * inventory window and the player, then starts restoring the saved loadout. `_shownItem` tells the
 * handlers which item the stats panel was last bound to.
 */
#include "inventory/shop/ShopPresenter.h"

#include "core/SaveData.h"
#include "core/SaveKeys.h"
#include "core/TimerManager.h"
#include "core/TweenAnimationManager.h"
#include "engine/ui/Text.h"
#include "inventory/InventoryPresenter.h"
#include "inventory/Labels.h"
#include "inventory/shop/StatsPanel.h"
#include "inventory/upgrades/AmmoUpgradePanel.h"
#include "inventory/window/ArmorSlot.h"
#include "inventory/window/ExchangeAmmoPanel.h"
#include "inventory/window/WeaponSlot.h"
#include "player/hud/PlayerStatsView.h"
#include "player/items/ArmorItem.h"
#include "player/items/WeaponItem.h"
#include "player/movement/AnimationOverrideManager.h"
#include "player/vitals/PlayerModel.h"
#include "player/vitals/PlayerPresenter.h"
#include "player/weapons/WeaponController.h"

namespace game {
namespace {

void FlashUpgradeCost(const ShopView& view) {
    TweenAnimationManager::AnimateTextError(*view.GetWeaponUpgradePanel().UpgradeCost);
}

} // namespace

ShopPresenter::ShopPresenter(ShopModel& model, ShopView& view, PlayerPresenter& player,
                             ExchangeAmmoPanel& exchangeAmmoPanel, TimerManager& timerManager)
    : Model(model), View(view), Player(player), _exchangeAmmoPanel(exchangeAmmoPanel), _timerManager(timerManager) {
    View->OnShopOpened.Subscribe(*this, &ShopPresenter::InitializeShop);
    View->OnShopOpened.Subscribe(*this, &ShopPresenter::ShowSuccessfullyAmmoUpgradePanel);
    // `Tick` looks for running upgrades on the selected item, so clearing the selection also ends
    // the countdown display while the shop is closed.
    View->OnShopClosed.Subscribe(*this, [this] { Inventory().SaveSelectedItem(nullptr); });
    View->OnStatsShown.Subscribe(*this, &ShopPresenter::BindStatsPanelButtons);
    View->GetStatsPanel().OnBulletSelected.Subscribe(Inventory(), &InventoryPresenter::SaveSelectedBullet);
    Inventory().View->OnInventoryClosed.Subscribe(*this, &ShopPresenter::InitializeShop);
    Player->Model->OnWeaponsDropped.Subscribe(*this, &ShopPresenter::RemoveWeapons);
    _exchangeAmmoPanel->OnPanelClosed.Subscribe(*this, [this] {
        if (const auto weapon = _shownItem.As<WeaponItem>())
            View->GetStatsPanel().UpdateAmmoInStatsPanel(weapon, Inventory());
    });

    for (const auto& item : Model->Items) item->Initialize();
    // Runs on over later frames without being awaited. It waits two frames before it touches an
    // item, and `LoadoutIsRestored` turns true when it ends.
    GiveKitStart().Forget();
}

InventoryPresenter& ShopPresenter::Inventory() const {
    return *Player->Inventory;
}

Ref<BaseItem> ShopPresenter::FindItem(std::string_view itemName) const {
    for (const auto& item : Model->Items)
        if (item->Name == itemName) return item;
    return nullptr;
}

// The model does not report whether the purchase went through, so the refresh runs after a refused
// one too. That does no harm, as the buttons are bound from what the inventory then holds.
void ShopPresenter::BuyItem(Ref<BaseItem> shopItem, bool isFree) {
    Model->BuyItem(shopItem, Inventory(), isFree, View->ShopAudioSettings);
    UpdateArmorBarIfWorn(shopItem);
    UpdateButtonsInitialization(shopItem);
}

// Armor is finished here, but a weapon is only made the selected item, with the window open on the
// weapon region; placing it in a slot is a separate step. The loadout restore relies on this: it
// calls this method and then puts the weapon into its saved slot itself.
void ShopPresenter::EquipItem(Ref<BaseItem> shopItem, bool itemToSwitch) {
    InventoryPresenter& inventory = Inventory();
    const bool isWeapon = bool(shopItem.As<WeaponItem>());
    if (isWeapon) {
        inventory.View->InventorySetActive(true);
        inventory.SaveSelectedItem(shopItem);
        // Passing null also clears an item left over from an earlier switch.
        inventory.SaveItemToSwitch(itemToSwitch ? shopItem : nullptr);
        EnableInventoryRegion(shopItem);
        View->StatsPanelSetActive(false);
    } else if (const auto armor = shopItem.As<ArmorItem>(); armor && !WearArmor(armor)) {
        // Nothing was put on, so nothing may be saved as equipped.
        return;
    }
    // A weapon is saved as equipped when it is given its slot.
    if (!isWeapon && shopItem->Name != ArmorItem::DEFAULT_ARMOR_NAME)
        SaveData::SaveString(shopItem->Name + SaveKeys::EQUIPED_ITEM, shopItem->Name, true);
    UpdateButtonsInitialization(shopItem);
}

bool ShopPresenter::WearArmor(Ref<ArmorItem> armor) {
    InventoryPresenter& inventory = Inventory();
    const auto slot = inventory.GetFirstSlotWithType<ArmorSlot>();
    if (!slot) {
        Log::Error("Armor slot is null!");
        return false;
    }
    // The jersey is what the slot shows when nothing is worn: putting another armor on takes nothing off.
    if (const auto worn = slot->Item.As<ArmorItem>(); worn && !worn->IsDefault()) UnequipItem(worn, false);
    // Comes before `ApplyWornArmor`, whose last step updates the bar only if the inventory already
    // reports this armor as the equipped one.
    inventory.EquipArmor(armor);
    ApplyWornArmor(armor);
    Player->AnimationOverrideManager->ChangeAnimationSet(armor->Name);
    inventory.RestorePMI();
    // Wearing one armor can change the card of another, so all are refreshed. This brings back the
    // stats of the item shown before, and the next line then moves the panel to the new armor.
    InitializeShop();
    if (StatsAreOpen()) ShowStats(armor);
    return true;
}

// Used both when armor is put on and when worn armor gains a level, since the weight allowance and
// the bar follow stats that may have changed.
void ShopPresenter::ApplyWornArmor(Ref<ArmorItem> armor) {
    InventoryPresenter& inventory = Inventory();
    if (const auto slot = inventory.GetFirstSlotWithType<ArmorSlot>()) slot->Initialize(armor, inventory);
    inventory.SetMaxAmmoWeight(armor->ItemStats->MaxWeight);
    inventory.EnableSlotsWithEquipedArmor(armor);
    UpdateArmorBarIfWorn(armor);
}

bool ShopPresenter::IsWorn(Ref<BaseItem> shopItem) const {
    // Without the null test, a null item would count as worn whenever no armor is equipped.
    return shopItem && shopItem == Ref<BaseItem>(Inventory().GetEquipedArmor());
}

void ShopPresenter::UpdateArmorBarIfWorn(Ref<BaseItem> shopItem) {
    if (IsWorn(shopItem)) Player->UpdateArmorBarUI(shopItem->CurrentDurability);
}

void ShopPresenter::UnequipItem(Ref<BaseItem> shopItem, bool uneqipAndRemove) {
    Inventory().UnequipItemInSlot(shopItem, uneqipAndRemove);
    if (shopItem.As<ArmorItem>()) {
        // Asked again after the removal: the bar must show what is worn now, not the armor that
        // was just taken off.
        if (const auto worn = Inventory().GetEquipedArmor()) {
            Player->View->UpdateArmorBar(worn->CurrentDurability, float(worn->ItemStats->defense));
        } else {
            Log::Warning("Default armor not found after unequipping item");
            Player->View->UpdateArmorBar(0, 0);
        }
    }
    PlayShopSound(View->ShopAudioSettings.UnequipSound);
    // With removal the cards and the stats panel are not refreshed here; `RemoveWeapons` takes
    // this path for each dropped weapon.
    if (uneqipAndRemove) return;
    InitializeShop();
    if (StatsAreOpen()) ShowStats(shopItem);
}

void ShopPresenter::RemoveWeapons(const std::vector<Ref<WeaponItem>>& weapons) {
    for (const auto& weapon : weapons) UnequipItem(weapon, true);
}

void ShopPresenter::UpgradeItem(Ref<BaseItem> shopItem) {
    const auto weapon = shopItem.As<WeaponItem>();
    const auto armor = shopItem.As<ArmorItem>();
    if (weapon || armor) {
        const bool tooDear = InventoryModel::UpgradePriceOf(*shopItem) > float(Inventory().Model->Coins());
        // A price equal to the coins is accepted: 120 coins pay for an upgrade of 120, while 119
        // are refused. At the top level only the sound plays, because the cost is not what stands
        // in the way.
        if (tooDear || shopItem->ItemLevel() >= shopItem->GetMaxLevel()) {
            if (tooDear) FlashUpgradeCost(*View);
            PlayShopSound(View->ShopAudioSettings.UpgradeRejectSound);
            return;
        }
        Inventory().UpgradeItem(shopItem);
    }
    // The level has been raised by now. Its effects are applied before the panels are redrawn, and
    // armor takes its new base stats before `ApplyWornArmor` reads them.
    if (weapon) ApplyWeaponLevel(weapon);
    if (armor) armor->SetBaseStats();
    if (IsWorn(shopItem)) ApplyWornArmor(armor);
    UpdateUpgradeItemUI(shopItem);
    PlayShopSound(View->ShopAudioSettings.UpgradeSound);
}

void ShopPresenter::ApplyWeaponLevel(Ref<WeaponItem> weapon) {
    // One that was never used has none saved, and would come back with the new level's full durability.
    SaveData::SaveInt(weapon->Name + SaveKeys::ITEM_DURABILITY, BaseItem::WholeDurability(weapon->CurrentDurability),
                      true);
    // The hand's pace is the held weapon's; a spare one takes its new pace when it is drawn.
    WeaponController& hand = Inventory().GetWeaponController();
    if (hand.Weapon == weapon) hand.UpdateWeaponAttackSpeed();
    // A weapon that lies in no weapon slot has nothing to redraw.
    if (const auto slot = Inventory().GetSlotWithItem(weapon).As<WeaponSlot>()) slot->InitializeWeaponUI(weapon);
}

void ShopPresenter::RepairItem(Ref<BaseItem> shopItem) {
    InventoryPresenter& inventory = Inventory();
    const int cost = ShopModel::RepairCostOf(*shopItem);
    Text& costLabel = *View->GetStatsPanel().RepairCost;
    // Written before the coins are checked, so a refusal flashes the same amount that was
    // compared.
    costLabel.SetText(fmt::format("{}$", cost));
    if (inventory.Model->Coins() < cost) {
        FlashUpgradeCost(*View);
        // The level panel is seldom open beside the repair button, so the refused cost flashes too.
        TweenAnimationManager::AnimateTextError(costLabel);
        return;
    }
    inventory.RemoveCoins(cost);
    // Must come before the refreshes below, as the armor bar is given the current durability.
    shopItem->ResetDurability();
    UpdateArmorBarIfWorn(shopItem);
    UpdateView(shopItem);
    inventory.GetWeaponController().ChangeFireButtonColor();
    PlayShopSound(View->ShopAudioSettings.RepairSound);
}

void ShopPresenter::EquipAmmo(Ref<BaseItem> shopItem) {
    const auto slot = Inventory().GetSlotWithItem(shopItem);
    if (!slot) return;
    // Passes the slot rather than the item, which narrows the window to that slot's ammunition
    // instead of to all weapons.
    EnableInventoryRegion(slot);
    if (const auto bullet = Inventory().GetSelectedBullet())
        _exchangeAmmoPanel->Initialize(bullet);
    else
        Log::Info("Не было выбрано ни 1 пули в Stats Panel");
}

void ShopPresenter::EnableInventoryRegion(Ref<Component> item) {
    using Region = InventoryView::InventoryRegion;
    Region region = Region::All;
    if (item.As<WeaponItem>()) region = Region::Weapons;
    if (item.As<ArmorItem>()) region = Region::Armor;
    // Relies on the ammunition regions following `MainAmmo` in the order of the slot ids: id 0
    // gives `MainAmmo` itself, id 1 the region right after it. What matches none of the tests
    // leaves the whole window touchable.
    if (const auto slot = item.As<InventorySlot>()) region = Region(int(Region::MainAmmo) + slot->Id);
    Inventory().View->ShowInventoryRegion(region);
}

} // namespace game
