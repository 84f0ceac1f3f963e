/*
 * Connects the shop's buttons to the operations on items and keeps cards and panels in step with
 * the inventory. Each card has its own two buttons, while the stats panel and the level panel
 * share one set of buttons among all items, so these are cleared and bound again whenever the item
 * changes. A refresh therefore runs through the view and the button binding together. The last two
 * methods offer the shop while the player stands in its zone.
 */
#include "core/InteractButton.h"
#include "engine/physics/Collider.h"
#include "engine/ui/Controls.h"
#include "inventory/InventoryPresenter.h"
#include "inventory/shop/ShopPresenter.h"
#include "inventory/shop/StatsPanel.h"
#include "inventory/upgrades/AmmoUpgradePanel.h"
#include "player/items/WeaponItem.h"
#include "player/vitals/PlayerCollisionZone.h"

namespace game {

void ShopPresenter::InitializeShop() {
    // Refreshing a card passes its item through the stats panel.
    const auto shown = StatsAreOpen() ? _shownItem : nullptr;
    for (const auto& item : Model->Items) UpdateButtonsInitialization(item);
    // The loop leaves the shared buttons bound to the last item of the list, so an open panel has
    // to be given its own item back.
    if (shown) ShowStats(shown);
}

bool ShopPresenter::StatsAreOpen() const {
    return View->GetStatsPanel().GetObject().ActiveInHierarchy();
}

// The buttons are not bound here; `BindStatsPanelButtons` is subscribed to the view's
// `OnStatsShown` for that.
void ShopPresenter::ShowStats(Ref<BaseItem> shopItem) {
    View->OpenStatsPanel();
    View->UpdateStatsPanel(shopItem, Inventory());
    Inventory().SaveSelectedItem(shopItem);
}

void ShopPresenter::UpdateView(Ref<BaseItem> shopItem) {
    if (const auto weapon = shopItem.As<WeaponItem>()) InitializeUpgradeTimers(weapon);
    View->UpdateItemStats(shopItem, Inventory());
    View->UpdateStatsPanel(shopItem, Inventory());
}

// Serves both as the handler that opens the level panel and as the redraw after an upgrade.
void ShopPresenter::UpdateUpgradeItemUI(Ref<BaseItem> shopItem) {
    View->OpenWeaponStatsPanel();
    View->UpdateWeaponStatsPanel(shopItem, Inventory());
    UpdateView(shopItem);
}

void ShopPresenter::UpdateButtonsInitialization(Ref<BaseItem> shopItem) {
    InitializeShopItemButton(shopItem);
    BindStatsPanelButtons(shopItem);
}

void ShopPresenter::InitializeShopItemButton(Ref<BaseItem> shopItem) {
    UpdateView(shopItem);
    // This runs at every refresh, so the handlers are replaced; added ones would pile up and act
    // several times on one click.
    shopItem->StatsButton->OnClick.Rebind(*this, [this, shopItem] { ShowStats(shopItem); });
    shopItem->ActionButton->OnClick.Rebind(*this, [this, shopItem] { DoMainAction(shopItem); });
}

// Decides at the click, not when the button was bound. A new item thus takes two clicks, one to
// buy it and one to equip it.
void ShopPresenter::DoMainAction(Ref<BaseItem> shopItem) {
    if (!Inventory().ContainsItem(shopItem))
        BuyItem(shopItem, false);
    else if (Inventory().IsEquiped(shopItem))
        UnequipItem(shopItem, false);
    else
        EquipItem(shopItem, false);
}

void ShopPresenter::BindStatsPanelButtons(Ref<BaseItem> shopItem) {
    _shownItem = shopItem;
    UnsubscribeStatsPanelButtons();
    SubscribeStatsPanelButtons(shopItem);
}

void ShopPresenter::SubscribeStatsPanelButtons(Ref<BaseItem> shopItem) {
    const auto bind = [&](Button& button, void (ShopPresenter::*action)(Ref<BaseItem>)) {
        // The handler outlives this call, so it holds its own copies of the action and the item.
        button.OnClick.Subscribe(*this, [this, action, shopItem] { (this->*action)(shopItem); });
    };
    StatsPanel& panel = View->GetStatsPanel();
    const bool owned = Inventory().ContainsItem(shopItem);
    const bool equipped = owned && Inventory().IsEquiped(shopItem);
    panel.UpgradeButton->Interactable = owned;
    // Shown for what is worn down, which may be what was lost or left on the floor.
    panel.RepairButton->Interactable = owned;
    panel.EquipAmmoButton->Interactable = equipped;

    bind(*panel.EquipButton, &ShopPresenter::DoMainAction);
    if (equipped) bind(*panel.EquipAmmoButton, &ShopPresenter::EquipAmmo);
    if (!owned) return;
    bind(*panel.RepairButton, &ShopPresenter::RepairItem);
    bind(*panel.UpgradeButton, &ShopPresenter::UpdateUpgradeItemUI);
    // Upgrading takes two steps: the stats panel's button only opens the level panel, and this one
    // does the upgrade.
    bind(*View->GetWeaponUpgradePanel().UpgradeButton, &ShopPresenter::UpgradeItem);
}

void ShopPresenter::UnsubscribeStatsPanelButtons() {
    const StatsPanel& panel = View->GetStatsPanel();
    for (const auto& button : {panel.EquipButton, panel.RepairButton, panel.EquipAmmoButton, panel.UpgradeButton,
                               View->GetWeaponUpgradePanel().UpgradeButton})
        button->OnClick.Clear();
}

void ShopPresenter::EnableShopButton(Collider& collision) {
    const auto player = collision.GetObject().Get<PlayerCollisionZone>();
    if (!player) return;
    View->ShopButtonSetActive(true);
    if (!player->InteractButton) return;
    const auto open = [this] {
        // Hidden first, so that `InitializeShop` finds no open stats to bring back and the shop
        // opens on its cards.
        View->StatsPanelSetActive(false);
        InitializeShop();
        View->ShopPanelSetActive(true);
    };
    player->InteractButton->EnableForObject(*this, open, "Press to open shop");
}

void ShopPresenter::DisableShopButton(Collider& collision) {
    const auto player = collision.GetObject().Get<PlayerCollisionZone>();
    if (!player) return;
    View->ShopButtonSetActive(false);
    if (player->InteractButton) player->InteractButton->DisableForObject(*this);
}

} // namespace game
