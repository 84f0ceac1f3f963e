/*
 * Draws an ammunition button as locked or as a given bullet type, and keeps two marks in the save
 * for each pair of weapon name and `Id`: purchased, and upgrade running. The functions at the end
 * work on a whole row of such buttons, whose entries must all be set.
 */
#include "inventory/window/AmmoTypeSlot.h"

#include "core/SaveData.h"
#include "engine/storage/Store.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "player/weapons/BulletModel.h"

namespace game {
namespace {

// For weapon "Rifle" and id 2 this gives "AmmoTypeSlotRifle2"; changing the format would lose the
// purchases already saved.
std::string PurchaseKey(std::string_view weapon, int id) {
    return fmt::format("AmmoTypeSlot{}{}", weapon, id);
}

std::string UpgradeKey(std::string_view weapon, int id) {
    return fmt::format("AmmoTypeSlotUpgrade{}{}", weapon, id);
}

} // namespace

void AmmoTypeSlot::Initialize() {
    AmmoImage->Sprite = DefaultSprite;
    AmmoImage->SetNativeSize();
    if (CaliberText) CaliberText->GetObject().SetActive(false);
}

void AmmoTypeSlot::Show(const BulletModel& bullet) {
    Name = bullet.Stats->Name;
    AmmoImage->Sprite = bullet.Stats->Icon;
    AmmoImage->SetNativeSize();
    if (!CaliberText) return;
    CaliberText->GetObject().SetActive(true);
    CaliberText->SetText(Name);
}

void AmmoTypeSlot::EnableNextSlot() {
    if (NextSlot) NextSlot->GetObject().SetActive(true);
}

void AmmoTypeSlot::EnableOutline() {
    Outline->GetObject().SetActive(true);
}

void AmmoTypeSlot::DisableOutline() {
    Outline->GetObject().SetActive(false);
}

void AmmoTypeSlot::Purchase(std::string_view weapon) {
    SaveData::SaveInt(PurchaseKey(weapon, Id), 1, true);
}

// The key's presence counts, not its value.
bool AmmoTypeSlot::Purchased(std::string_view weapon) const {
    return Store::HasKey(PurchaseKey(weapon, Id));
}

void AmmoTypeSlot::Upgrade(std::string_view weapon) {
    SaveData::SaveInt(UpgradeKey(weapon, Id), 1, false);
}

// Reading uses the mark up: a second call returns false, so the caller has to act on the first
// answer.
bool AmmoTypeSlot::Upgraded(std::string_view weapon) {
    const std::string key = UpgradeKey(weapon, Id);
    const bool marked = Store::HasKey(key);
    SaveData::RemoveKey(key);
    return marked;
}

int CountPurchased(const AmmoTypeRow& row, std::string_view weapon) {
    return int(std::count_if(row.begin(), row.end(), [&](const auto& slot) { return slot->Purchased(weapon); }));
}

void ShowFirst(const AmmoTypeRow& row, int count) {
    for (int i = 0; i < int(row.size()); ++i) row[i]->GetObject().SetActive(i < count);
}

// An index outside the row, such as -1, clears every outline.
void OutlineOnly(const AmmoTypeRow& row, int index) {
    for (int i = 0; i < int(row.size()); ++i) i == index ? row[i]->EnableOutline() : row[i]->DisableOutline();
}

} // namespace game
