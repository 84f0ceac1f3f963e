/*
 * Keeps notices of ammunition upgrades in the store, one per cell, and shows them once their
 * timers are gone. `SaveUpgradebleItem` writes "weapon,bullet" under the key of a free cell. On
 * activation `LoadUpgradableItems` reads the entries back, skips those whose timer still has a
 * record, and forgets the ones it shows, which frees their cells.
 */
#include "inventory/upgrades/UpgradeInfoPanel.h"

#include "core/SaveData.h"
#include "engine/scene/Resources.h"
#include "engine/storage/Store.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "inventory/upgrades/AmmoUpgradePanel.h"
#include "player/weapons/BulletStats.h"

namespace game {
namespace {

constexpr const char* LOG_RULE = "<color=green>------------------------------------</color>";

// The cell with `Id` 3 saves under "SaveUpgradeItem_3". Changing an `Id` in the scene cuts the
// cell off from what it has saved.
std::string KeyOf(const UpgradeInfoCell& cell) {
    return fmt::format("SaveUpgradeItem_{}", cell.Id);
}

} // namespace

void UpgradeInfoPanel::OnEnable() {
    // `OnDisable` cancelled the source, so the load needs a fresh token each time.
    _source.Renew();
    HideCells();
    LoadUpgradableItems(0).Forget();
}

void UpgradeInfoPanel::HideCells() {
    for (const auto& cell : _infocells) cell->GetObject().SetActive(false);
}

void UpgradeInfoPanel::SaveUpgradebleItem(const std::string& itemName, const std::string& key) {
    if (key.empty()) {
        Log::Info("<color=magenta>Ключ оказался пуст!</color>");
        return;
    }
    // Both tests count: `ItemName` marks a cell taken in this scene, and the saved key one taken
    // in an earlier session.
    const auto free = std::find_if(_infocells.begin(), _infocells.end(), [](const auto& cell) {
        return cell->ItemName.empty() && !Store::HasKey(KeyOf(*cell));
    });
    // With every cell taken the notice is dropped.
    if (free == _infocells.end()) return;

    Log::Info(LOG_RULE);
    Log::Info("<color=magenta>Ключ <color=cyan>{}{}</color> сохранён!</color>", itemName, key);
    Log::Info(LOG_RULE);
    SaveData::SaveString(KeyOf(**free), itemName + "," + key, true);
    (*free)->ItemName = itemName;
}

Task<> UpgradeInfoPanel::LoadUpgradableItems(float delay) {
    co_await Delay(delay, _source.Token());
    HideCells();

    // Cells are collected first and shown after the loop, so a malformed entry can still call off
    // the whole list.
    std::vector<int> filled;
    for (int i = 0; i < int(_infocells.size()); ++i) {
        UpgradeInfoCell& cell = *_infocells[i];
        const std::string entry = Store::GetString(KeyOf(cell));
        if (entry.empty()) continue;
        // "Rifle,AP" has the one comma that separates the names, so neither name may contain one.
        if (std::count(entry.begin(), entry.end(), ',') != 1) {
            Log::Error("<color=red>Некорректный формат данных для ключа!</color>");
            RemoveItemInCell(i);
            // The sound entries stay saved for the next time.
            filled.clear();
            break;
        }
        const std::size_t comma = entry.find(',');
        const std::string weapon = entry.substr(0, comma), type = entry.substr(comma + 1);
        // A notice is saved when its upgrade starts, and the timer's record lasts until that ends.
        if (Store::HasKey(AmmoUpgradePanel::TimerKey(weapon, type))) continue;
        const auto bullet = Resources::Load<BulletStats>("SavedUpgradableItems/" + type);
        if (!bullet) continue;
        cell.Image->Sprite = bullet->Icon;
        cell.Image->SetNativeSize();
        cell.InfoText->SetText(weapon + "\n" + bullet->Name);
        filled.push_back(i);
    }

    for (const int i : filled) {
        _infocells[i]->GetObject().SetActive(true);
        RemoveItemInCell(i);
    }
    // Nothing to tell, so the panel closes itself.
    if (filled.empty()) GetObject().SetActive(false);
}

// Clears both marks that `SaveUpgradebleItem` looks at, which makes the cell free again.
void UpgradeInfoPanel::RemoveItemInCell(int index) {
    UpgradeInfoCell& cell = *_infocells.at(index);
    cell.ItemName.clear();
    SaveData::RemoveKey(KeyOf(cell));
}

} // namespace game
