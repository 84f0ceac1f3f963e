/*
 * Drives the timed ammunition upgrades: timers advance every tick, are taken up again from their
 * saved records when a weapon's view is refreshed, and leave a saved mark when they end, which
 * opens the notice panel.
 */
#include "core/SaveData.h"
#include "core/SaveKeys.h"
#include "core/TimerManager.h"
#include "core/TimerRecord.h"
#include "engine/storage/Store.h"
#include "inventory/InventoryPresenter.h"
#include "inventory/shop/ShopPresenter.h"
#include "inventory/shop/StatsPanel.h"
#include "inventory/upgrades/AmmoUpgradePanel.h"
#include "player/items/WeaponItem.h"
#include "player/weapons/BulletModel.h"

namespace game {

void ShopPresenter::Tick() {
    if (!_timerManager) return;
    _timerManager->UpdateTimers(Time::Delta());

    StatsPanel& panel = View->GetStatsPanel();
    if (const auto weapon = Inventory().GetSelectedItem().As<WeaponItem>()) {
        // Only the first running upgrade in the weapon's bullet order is shown; the return keeps
        // the line after the loops from hiding it again.
        for (const auto& bullet : weapon->BulletTypes) {
            const auto timer = _timerManager->GetTimer(AmmoUpgradePanel::TimerKey(*weapon, *bullet));
            if (!timer || !timer->IsRunning()) continue;
            panel.ShowRunningUpgrade(weapon, bullet, timer->GetRemainingTime());
            return;
        }
    }
    panel.ShowNoRunningUpgrade();
}

void ShopPresenter::InitializeUpgradeTimers(Ref<WeaponItem> weapon) {
    StatsPanel& panel = View->GetStatsPanel();
    panel.ShowNoRunningUpgrade();
    for (const auto& bullet : weapon->BulletTypes) {
        const std::string key = AmmoUpgradePanel::TimerKey(*weapon, *bullet);
        const auto record = TimerRecord::Parse(Store::GetString(key));
        if (!record) continue;
        const float remaining = record->RemainingNow();
        panel.ShowRunningUpgrade(weapon, bullet, remaining);
        // Refreshes come here repeatedly while an upgrade is under way, so the check below starts
        // only a timer that is not running yet.
        const auto timer = _timerManager->CreateTimer(key, remaining, [this, weapon] { UpgradeComplete(weapon); });
        // A timer that ran out in its own restore has deleted its record, and must not start over.
        if (timer && !timer->IsRunning() && Store::HasKey(key)) timer->Start();
    }
}

void ShopPresenter::UpgradeComplete(Ref<WeaponItem> weapon) {
    // Saved before the shop is checked, so an upgrade that ends while it is closed is announced at
    // the next opening.
    SaveData::SaveInt(SaveKeys::UPGRADE_COMPLETE, 1, true);
    View->AmmoUpgradePanelEndTimer(weapon);
    if (View->ShopPanelIsActive()) ShowSuccessfullyAmmoUpgradePanel();
}

void ShopPresenter::ShowSuccessfullyAmmoUpgradePanel() {
    if (!Store::HasKey(SaveKeys::UPGRADE_COMPLETE)) return;
    View->UpgradeInfoPanelSetActive(true);
    // Removing the mark makes the notice appear once; two upgrades finished while the shop was
    // closed share one notice.
    SaveData::RemoveKey(SaveKeys::UPGRADE_COMPLETE);
    Log::Info("ТАЙМЕР ЗАВЕРШЕН! ОТКРЫВАЕМ ПАНЕЛЬ УЛУЧШЕННЫХ ВЕЩЕЙ");
}

} // namespace game
