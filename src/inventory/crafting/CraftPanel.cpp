/*
 * Prices each recipe in spare parts, lets one be selected, and makes its item when the player
 * confirms. A click on a recipe sets `SelectedItem`; `CraftButton` then has the shop show that
 * item's stats, after which `InitializeInfoPanel` rewrites the same panel for crafting and points
 * its equip button at `Craft`. `Craft` charges the parts, adds and saves the item, and ends by
 * dropping its pick-up. The order matters: the shop fills the panel first, or its values would
 * replace the crafting ones.
 */
#include "inventory/crafting/CraftPanel.h"

#include "core/AdminCmds.h"
#include "core/SaveData.h"
#include "core/SaveKeys.h"
#include "core/TweenAnimationManager.h"
#include "engine/scene/Resources.h"
#include "engine/ui/Controls.h"
#include "engine/ui/Text.h"
#include "inventory/InventoryPresenter.h"
#include "inventory/Labels.h"
#include "inventory/shop/ShopPresenter.h"
#include "inventory/shop/StatsPanel.h"
#include "player/items/ArmorItem.h"
#include "player/items/WeaponItem.h"
#include "player/movement/PlayerAnimationView.h"
#include "player/vitals/PlayerPresenter.h"
#include "world/loot/LootableArmor.h"
#include "world/loot/LootableItemCollisionZone.h"

namespace game {
namespace {

constexpr int CRAFTING_FEE = 5;
constexpr float PULSE_EXTRA_SECONDS = 0.5f;
constexpr float RED_SECONDS = 1;

// The one formula behind the label, the panel and the charge, so the three agree. A recipe of 20
// parts for an item of level 2 costs 20 + 2 + 5 = 27.
int PiecePrice(const CraftItem& recipe, const BaseItem& item) {
    return recipe.PriceCount + item.ItemLevel() + CRAFTING_FEE;
}

void ShowTooFewPieces(StatsPanel& panel) {
    panel.EquipButton->Interactable = false;
    Image& piece = *panel.PieceCraftImage;
    TweenAnimationManager::PulseImage(piece, piece.GetObject().Scale(), PULSE_EXTRA_SECONDS);
    TweenAnimationManager::RecolorImage(piece, colors::RED, RED_SECONDS);
    TweenAnimationManager::AnimateTextError(*panel.RepairCost);
}

// The kind of item picks the folder and its name the resource, so renaming an item means renaming
// its pick-up too. Anything but a weapon or an armor gives null.
Ref<LootableItemCollisionZone> LoadPickUp(const Ref<BaseItem>& item) {
    if (item.As<WeaponItem>()) return Resources::Load<LootableItemCollisionZone>("LootableItems/Weapons/" + item->Name);
    if (item.As<ArmorItem>()) return Resources::Load<LootableItemCollisionZone>("LootableItems/Armors/" + item->Name);
    return nullptr;
}

} // namespace

void CraftPanel::Inject(Container& container) {
    ShopPresenter = container.Resolve<game::ShopPresenter>();
}

void CraftPanel::SubscribeEvents() {
    // The handlers keep a reference to their recipe, and `SelectedItem` a pointer to one, so
    // `items` must not grow or move afterwards.
    for (CraftItem& recipe : items)
        if (recipe.ActionButton)
            recipe.ActionButton->OnClick.Rebind(*this, [this, &recipe] { OnItemSelected(recipe); });
    DisableAllOutlines();
    CraftButton->OnClick.Rebind(*this, &CraftPanel::OpenInfoPanel);
}

// Runs whenever the page is enabled, so a level gained in between shows in the price. A recipe
// whose item the shop does not know keeps its old text.
void CraftPanel::InitializeItems() {
    for (const CraftItem& recipe : items)
        if (const auto item = ShopPresenter->FindItem(recipe.Name))
            UpdateStatText(recipe.PriceText, std::to_string(PiecePrice(recipe, *item)));
}

void CraftPanel::DisableAllOutlines() {
    for (CraftItem& recipe : items) recipe.DisableOutline();
}

void CraftPanel::OnItemSelected(CraftItem& selectedItem) {
    DisableAllOutlines();
    selectedItem.EnableOutline();
    SelectedItem = &selectedItem;
}

void CraftPanel::OpenInfoPanel() {
    if (!SelectedItem || !SelectedItem->ActionButton) return;
    const auto item = ShopPresenter->FindItem(SelectedItem->Name);
    if (!item) {
        Log::Info("ITEM IS NULL");
        return;
    }
    ShopPresenter->ShowStats(item);
    InitializeInfoPanel(item);
}

// Reads the price through `SelectedItem`, which must be set: both callers check it first.
void CraftPanel::InitializeInfoPanel(Ref<BaseItem> item) {
    StatsPanel& panel = ShopPresenter->View->GetStatsPanel();
    const int price = PiecePrice(*SelectedItem, *item);
    // Switched on before the price check, which may switch it off again; the other way round, too
    // few parts would never disable it.
    panel.EquipButton->Interactable = true;
    if (AdminCmds::GetPieceCount() < price && !ShopPresenter->Inventory().ContainsItem(item)) ShowTooFewPieces(panel);

    ShowEquipState(*panel.EquipButton, LabelOf(*panel.EquipButton), false, "Craft");
    panel.EquipButton->OnClick.Rebind(*this, [this, item] { Craft(item); });
    panel.PieceCraftImage->GetObject().SetActive(true);
    panel.RepairCost->SetText(std::to_string(price));
    panel.RepairButton->GetObject().SetActive(false);
    panel.DurabilityText->SetText("Durability 100%");
    panel.DurabilityBar->SetValue(1);
}

// Checks the price again, since the button stays usable for an owned item even when the parts do
// not cover it.
void CraftPanel::Craft(Ref<BaseItem> item) {
    if (!SelectedItem) return;
    const int price = PiecePrice(*SelectedItem, *item);
    if (AdminCmds::GetPieceCount() < price) {
        Log::Info("Нет запчастей");
        return;
    }
    AdminCmds::UpdatePieceCount(-price);
    InitializeInfoPanel(item);
    ShopPresenter->Inventory().AddItem(item);
    item->ResetDurability();
    ShopPresenter->UpdateArmorBarIfWorn(item);
    ShopPresenter->UpdateButtonsInitialization(item);
    ShopPresenter->View->StatsPanelSetActive(false);

    const std::string& name = SelectedItem->Name;
    SaveData::SaveString(name + SaveKeys::CRAFTED_ITEM, name, true);
    // Its pick-up will find it owned already and save nothing, and the next scene only looks at what was bought.
    SaveData::SaveString(name + SaveKeys::BUYED_ITEM, name, true);
    DropCraftedItem(item);
}

// By now the item is paid for, owned and saved, so a pick-up that cannot be loaded costs the
// player only the drop.
void CraftPanel::DropCraftedItem(Ref<BaseItem> item) {
    const auto pickUp = LoadPickUp(item);
    if (!pickUp) {
        Log::Info("Скрафченный предмет не удалось заспавнить!");
        return;
    }
    const Vec2 feet = ShopPresenter->Player->AnimationView->PlayerTransform->Position();
    auto& dropped = Instantiate(*pickUp, {.position = feet});
    dropped.LootableItem->DropNear(feet, 0);
    dropped.Initialize(ShopPresenter, 1);
    // Must come before the copy below, which hands the item's durability on to the armor lying on
    // the ground.
    item->ResetDurability();
    if (const auto armor = dropped.GetObject().Get<LootableArmor>()) armor->CurrentDurability = item->CurrentDurability;
}

} // namespace game
