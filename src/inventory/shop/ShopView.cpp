/*
 * Fills and switches the shop's panels, and turns clicks on the shop's open and close buttons into
 * events. UpdateStatsPanel takes an item, asks ShopModel for its repair cost and full durability,
 * has StatsPanel write the texts, and raises OnStatsShown once the widgets are set. Filling a
 * panel and showing it are separate calls, so a caller that wants both has to make both. Cards and
 * the stats panel share ShowAction, which keeps their equip buttons alike.
 */
#include "inventory/shop/ShopView.h"

#include "engine/ui/Controls.h"
#include "engine/ui/Text.h"
#include "inventory/InventoryPresenter.h"
#include "inventory/Labels.h"
#include "inventory/shop/ShopModel.h"
#include "inventory/shop/StatsPanel.h"
#include "inventory/upgrades/AmmoUpgradePanel.h"
#include "inventory/upgrades/UpgradeInfoPanel.h"
#include "player/items/ArmorItem.h"
#include "player/items/WeaponItem.h"

namespace game {
namespace {

constexpr Color ACTION_LABEL_COLOR{0.02f, 0.02f, 0.02f, 1};

// An unset reference is skipped, so a scene may leave out a component that is switched through
// here.
void SetShown(const Ref<Component>& component, bool shown) {
    if (component) component->GetObject().SetActive(shown);
}

// An owned item gets the label "Equip" and any other item its price. The default armor is
// recognised by its name; its button cannot be pressed and its label is drawn at half opacity.
void ShowAction(Button& button, const Ref<Text>& label, Ref<BaseItem> item, InventoryPresenter& inventory,
                float price) {
    const bool owned = inventory.ContainsItem(item);
    const bool isDefault = item->Name == ArmorItem::DEFAULT_ARMOR_NAME;
    ShowEquipState(button, label, owned && inventory.IsEquiped(item), owned ? "Equip" : fmt::format("{}", price));
    button.Interactable = !isDefault;
    if (label) label->Color = ACTION_LABEL_COLOR.WithAlpha(isDefault ? 0.5f : 1);
}

} // namespace

ShopView::ShopView(Ref<Button> shopButton, Ref<Button> shopCloseButton, Ref<StatsPanel> statsPanel,
                   Ref<Object> shopPanel, Ref<UpgradeInfoPanel> upgradePanel, Ref<AmmoUpgradePanel> ammoUpgradePanel,
                   Ref<AmmoUpgradePanel> weaponUpgradePanel, game::ShopAudioSettings audioSettings)
    : ShopAudioSettings(audioSettings),
      _statsPanel(statsPanel),
      _upgradePanel(upgradePanel),
      _ammoUpgradePanel(ammoUpgradePanel),
      _weaponUpgradePanel(weaponUpgradePanel),
      _shopButton(shopButton),
      _shopCloseButton(shopCloseButton),
      _shopPanel(shopPanel) {
    // The stats panel is hidden as well, so the shop opens without the details of an item viewed
    // earlier.
    _shopButton->OnClick.Subscribe(*this, [this] {
        OnShopOpened.Raise();
        ShopPanelSetActive(true);
        StatsPanelSetActive(false);
    });
    // Listeners run before the panel is deactivated, so ShopPanelIsActive can still return true
    // inside them.
    _shopCloseButton->OnClick.Subscribe(*this, [this] {
        OnShopClosed.Raise();
        ShopPanelSetActive(false);
        StatsPanelSetActive(false);
    });
}

void ShopView::ShopButtonSetActive(bool active) {
    SetShown(_shopButton, active);
}

void ShopView::ShopPanelSetActive(bool active) {
    if (_shopPanel) _shopPanel->SetActive(active);
}

void ShopView::StatsPanelSetActive(bool active) {
    SetShown(_statsPanel, active);
}

void ShopView::UpgradeInfoPanelSetActive(bool active) {
    SetShown(_upgradePanel, active);
}

void ShopView::OpenWeaponStatsPanel() {
    SetShown(_weaponUpgradePanel, true);
}

// An item without an action button has no card to fill and is passed over, as is one that is
// neither weapon nor armor.
void ShopView::UpdateItemStats(Ref<BaseItem> item, InventoryPresenter& inventory) {
    if (!item || !item->ActionButton) return;
    if (const auto weapon = item.As<WeaponItem>()) {
        // A weapon card needs both texts; if either is unset, the action button is left as it was
        // too.
        if (!weapon->ItemLevelText || !weapon->TotalDPSText) return;
        weapon->ItemLevelText->SetText(LevelText(item->ItemLevel()));
        weapon->TotalDPSText->SetText(fmt::format("DPS: {:.1f}", item->ItemStats->DPS));
    } else if (const auto armor = item.As<ArmorItem>()) {
        UpdateStatText(armor->ItemLevelText, LevelText(item->ItemLevel()));
    } else {
        return;
    }
    UpdateActionButton(item, inventory, float(ShopModel::PriceOf(*item)));
}

// The item must have its ActionButton set, which UpdateItemStats checks before it calls this. The
// button's text may be unset.
void ShopView::UpdateActionButton(Ref<BaseItem> item, InventoryPresenter& inventory, float price) {
    ShowAction(*item->ActionButton, item->ActionButtonText, item, inventory, price);
}

void ShopView::UpdateStatsPanel(Ref<BaseItem> item, InventoryPresenter& inventory) {
    StatsPanel& panel = *_statsPanel;
    const auto weapon = item.As<WeaponItem>();
    const bool isEquipment = weapon || item.As<ArmorItem>();
    if (isEquipment) {
        const bool isRanged = weapon && weapon->IsRanged();
        UpdateTexts(item, isRanged);
        UpdateButtons(item, isRanged, inventory);
        if (isRanged) {
            // The first slot is marked as purchased for this gun before UpdateAmmoTypes counts the
            // purchased slots. The row must hold at least one slot.
            panel.AmmoSlots.front()->Purchase(weapon->Name);
            UpdateAmmoTypes(weapon, inventory);
        } else {
            // The weapon is null for an armor. That is fine with a count of 0, because
            // EnableAmmoSlots then never reads it.
            panel.EnableAmmoSlots(0, weapon);
        }
        const StatsPanel::Frame& frame = isRanged ? panel.NarrowGunPanel : panel.WideGunPanel;
        UpdateGunPanelRect(frame.position, frame.size);
    }

    // A negative cost means that the item cannot be repaired and is worded so below; a cost of 0
    // is still printed as "0$".
    const int cost = isEquipment ? ShopModel::RepairCostOf(*item) : 0;
    SetShown(panel.RepairButton, isEquipment && item->CurrentDurability < ShopModel::FullDurabilityOf(*item));
    panel.RepairCost->SetText(cost >= 0 ? fmt::format("{}$", cost) : "Can't repair");
    // Crafting shows this image in the same panel, so it has to be hidden again here.
    SetShown(panel.PieceCraftImage, false);
    // Raised last, so that listeners find the panel already filled.
    if (isEquipment) OnStatsShown.Raise(item);
}

void ShopView::UpdateTexts(Ref<BaseItem> item, bool isRanged) {
    _statsPanel->UpdateWeaponStatTexts(item, isRanged, nullptr);
}

void ShopView::UpdateButtons(Ref<BaseItem> item, bool isRanged, InventoryPresenter& inventory) {
    StatsPanel& panel = *_statsPanel;
    SetShown(panel.ButtonExit2, !isRanged);
    panel.AmmoPanel->SetActive(isRanged);
    panel.ItemImage->Sprite = item->Sprite;
    panel.ItemImage->SetNativeSize();
    // AmmoUpgradePanel::TimerEnded compares this name with the upgraded weapon's to decide whether
    // to refresh the panel, so it must follow the item shown.
    panel.ItemName = item->Name;
    ShowAction(*panel.EquipButton, LabelOf(*panel.EquipButton), item, inventory, float(ShopModel::PriceOf(*item)));
}

void ShopView::UpdateAmmoTypes(Ref<WeaponItem> weapon, InventoryPresenter& inventory) {
    // Passing false makes the panel write the stats again with the selected bullet, over those
    // that UpdateTexts wrote without one.
    _statsPanel->InitializeAmmoSlots(CountPurchased(_statsPanel->AmmoSlots, weapon->Name), weapon, inventory, false);
}

void ShopView::UpdateGunPanelRect(Vec2 anchoredPosition, Vec2 sizeDelta) {
    _statsPanel->GunPanel->Place.offset = anchoredPosition;
    _statsPanel->GunPanel->Place.size = sizeDelta;
}

void ShopView::UpdateWeaponStatsPanel(Ref<BaseItem> item, InventoryPresenter& inventory) {
    _weaponUpgradePanel->Initialize(item, inventory);
}

// Ends the upgrade of the first slot that reports Upgraded for this weapon, then stops, so one
// call unlocks at most one type. Without such a slot nothing happens.
void ShopView::AmmoUpgradePanelEndTimer(Ref<WeaponItem> weapon) {
    for (const auto& slot : _statsPanel->AmmoSlots) {
        if (!slot->Upgraded(weapon->Name)) continue;
        _ammoUpgradePanel->TimerEnded(weapon, slot->Id);
        return;
    }
}

} // namespace game
