/*
 * Runs the ammunition part of the stats panel: which slots show, what a click on them does, and
 * how much stock is left. InitializeAmmoSlots enables the slots, binds them and then writes the
 * counts, in that order. A click on an unlocked slot goes through SelectAmmo, which outlines it,
 * points the buy button at its bullet and raises OnBulletSelected; a click on the locked slot
 * after them opens AmmoUpgradePanel. The selected index belongs to the panel, not to a weapon, and
 * so outlives a change of weapon.
 */
#include "core/TweenAnimationManager.h"
#include "engine/ui/Controls.h"
#include "engine/ui/Text.h"
#include "inventory/InventoryPresenter.h"
#include "inventory/shop/ScrollViewController.h"
#include "inventory/shop/StatsPanel.h"
#include "inventory/upgrades/AmmoUpgradePanel.h"
#include "inventory/vending/AmmoVendingItem.h"
#include "player/items/WeaponItem.h"
#include "player/weapons/BulletModel.h"

namespace game {
namespace {

constexpr Color FOUND_ROW_COLOR{0.4f, 0.9f, 1, 1};
constexpr float FOUND_ROW_SECONDS = 3;

} // namespace

void StatsPanel::InitializeAmmoSlots(int purchasedSlotCount, Ref<WeaponItem> weapon, InventoryPresenter& inventory,
                                     bool isUpgraded) {
    EnableAmmoSlots(purchasedSlotCount, weapon);
    ChangeAmmoSlots(purchasedSlotCount, weapon, isUpgraded);
    UpdateAmmoInStatsPanel(weapon, inventory);
}

// A count outside the row is logged and leaves the slots as they were. With 0 the weapon is not
// read, so it may then be null.
void StatsPanel::EnableAmmoSlots(int purchasedSlotCount, Ref<WeaponItem> weapon) {
    if (purchasedSlotCount < 0 || purchasedSlotCount > int(AmmoSlots.size())) {
        Log::Info("<color=yellow>Кол-во видов патронов у переданного предмета не корректное,"
                  " текущий лимит на патроны в панели = <color=cyan>{}</color>шт,"
                  "<color=yellow> вы передали =<color=cyan> <color=cyan>{}</color>шт</color>",
                  AmmoSlots.size(), purchasedSlotCount);
        return;
    }
    // With 2 purchased of 4 bullet types, slots 0 and 1 are shown, and slot 1 then enables slot 2
    // as the locked one. With all 4 purchased there is no next slot to enable.
    ShowFirst(AmmoSlots, purchasedSlotCount);
    if (purchasedSlotCount > 0 && purchasedSlotCount < int(weapon->BulletTypes.size()))
        AmmoSlots[purchasedSlotCount - 1]->EnableNextSlot();
}

void StatsPanel::ChangeAmmoSlots(int purchasedSlotCount, Ref<WeaponItem> weapon, bool isUpgraded) {
    if (purchasedSlotCount < 0 || purchasedSlotCount > int(AmmoSlots.size())) {
        Log::Error("Недопустимое значение purchasedSlotCount: {}. Максимум: {}", purchasedSlotCount, AmmoSlots.size());
        return;
    }
    if (!weapon || weapon->BulletTypes.empty()) {
        Log::Error("Оружие или BulletTypes равны null");
        return;
    }
    // The row is shared by all weapons and may be longer than this weapon's list of types, so the
    // smaller number bounds the indexing below.
    const int unlocked = std::min(purchasedSlotCount, int(weapon->BulletTypes.size()));
    // The index may stem from another weapon. If slot 2 was selected there and this weapon has one
    // type unlocked, the selection falls back to 0.
    if (_lastSelectedSlotIndex < 0 || _lastSelectedSlotIndex >= unlocked) _lastSelectedSlotIndex = 0;

    for (int i = 0; i < unlocked; ++i) {
        AmmoTypeSlot& slot = *AmmoSlots[i];
        if (!slot.Purchased(weapon->Name)) continue;
        slot.Show(*weapon->BulletTypes[i]);
        // The lambda keeps its own weapon and index, so the slot must be bound again whenever the
        // panel turns to another weapon.
        slot.ActionButton->OnClick.Rebind(*this, [this, weapon, i] {
            UpdateWeaponStatTexts(weapon, weapon->IsRanged(), weapon->BulletTypes[i]);
            SelectAmmo(weapon, i);
        });
        if (!slot.NextSlotIsEnable()) continue;
        // Locked, unless the next turn finds it unlocked too.
        const int next = slot.GetNextSlot()->Id;
        slot.GetNextSlot()->Initialize();
        // The count is captured as it is now; the upgrade panel uses it to decide how many types
        // to preview. After an unlock the slots are therefore initialized again with the new
        // count.
        AmmoSlots.at(next)->ActionButton->OnClick.Rebind(*this, [this, weapon, next, purchasedSlotCount] {
            AmmoUpgradePanel->Initialize(weapon, weapon->BulletTypes.at(next), purchasedSlotCount);
        });
    }
    // After a finished upgrade the stats on display stay as they are, while the selection below is
    // still renewed.
    if (!isUpgraded) UpdateWeaponStatTexts(weapon, weapon->IsRanged(), weapon->BulletTypes[_lastSelectedSlotIndex]);
    SelectAmmo(weapon, _lastSelectedSlotIndex);
}

// The event comes last, so listeners find the outline and the buy button already set for the new
// bullet.
void StatsPanel::SelectAmmo(Ref<WeaponItem> weapon, int slotIndex) {
    EnableOutline(slotIndex);
    SetupBuyAmmoButton(weapon, slotIndex);
    OnBulletSelected.Raise(weapon->BulletTypes.at(slotIndex));
}

// Also stores the index that ChangeAmmoSlots returns to the next time. One outside the row is
// logged and replaced by 0.
void StatsPanel::EnableOutline(int slotIndex) {
    const int last = int(AmmoSlots.size()) - 1;
    if (slotIndex < 0 || slotIndex > last) {
        Log::Error("Недопустимый slotIndex: {}. Должен быть от 0 до {}. Сбрасываем на 0.", slotIndex, last);
        slotIndex = 0;
    }
    OutlineOnly(AmmoSlots, slotIndex);
    _lastSelectedSlotIndex = slotIndex;
}

// The buy button is shared, so it is bound anew at each selection; otherwise it would lead to the
// bullet chosen before.
void StatsPanel::SetupBuyAmmoButton(Ref<WeaponItem> weapon, int slotIndex) {
    _scrollViewController->BuyAmmoButton->OnClick.Rebind(
        *this, [this, bullet = weapon->BulletTypes.at(slotIndex)] { GoToAmmoRow(*bullet); });
}

void StatsPanel::GoToAmmoRow(const BulletModel& bullet) {
    const Vec2 position = bullet.Stats->ScrollPosition;
    _scrollViewController->ChangePage(ScrollViewController::AMMO_PAGE);
    _scrollViewController->SetScrollPosition(ScrollViewController::AMMO_PAGE, position.x, position.y);
    // Rows are matched by bullet name, and the first match is tinted. If none matches, the page
    // has still been changed and scrolled, and the panel still closes.
    for (const auto& row : _scrollViewController->AmmoVendingItems) {
        if (row->BulletModel->Stats->Name != bullet.Stats->Name) continue;
        TweenAnimationManager::RecolorImage(*row->BackgroundImage, FOUND_ROW_COLOR, FOUND_ROW_SECONDS);
        break;
    }
    GetObject().SetActive(false);
}

// Walks the widgets rather than the bullet types: with 5 counts and 3 types, the last two pairs
// are hidden. There must be at least as many images as counts, as at() throws otherwise.
void StatsPanel::UpdateAmmoInStatsPanel(Ref<WeaponItem> weapon, InventoryPresenter& inventory) {
    for (std::size_t i = 0; i < AmmoInventoryCounts.size(); ++i) {
        Image& icon = *AmmoInventoryImages.at(i);
        Text& count = *AmmoInventoryCounts[i];
        const bool used = i < weapon->BulletTypes.size();
        icon.GetObject().SetActive(used);
        count.GetObject().SetActive(used);
        if (!used) continue;
        icon.Sprite = weapon->BulletTypes[i]->Stats->Icon;
        icon.SetNativeSize();
        count.SetText(fmt::format("X{}", inventory.GetBulletCount(weapon->BulletTypes[i])));
    }
}

} // namespace game
