/*
 * Previews a weapon's alternative ammunition and sells the timed upgrade that unlocks the next
 * type. Initialize shows the types up to the next one and sets the button from the state of its
 * timer; TimerStarted checks the coins, charges them and starts the timer; TimerEnded unlocks the
 * slot and refreshes the views showing that weapon. The timer's key, built from weapon and bullet
 * names, ties this panel to ADSPanel, which shortens the same timer.
 */
#include "inventory/upgrades/AmmoUpgradePanel.h"

#include "core/SaveData.h"
#include "core/SaveKeys.h"
#include "core/TimerManager.h"
#include "engine/scene/Container.h"
#include "engine/ui/Controls.h"
#include "inventory/InventoryPresenter.h"
#include "inventory/Labels.h"
#include "inventory/shop/ShopPresenter.h"
#include "inventory/shop/StatsPanel.h"
#include "inventory/upgrades/UpgradeInfoPanel.h"
#include "inventory/window/WeaponSlot.h"
#include "player/items/WeaponItem.h"
#include "player/weapons/BulletModel.h"

namespace game {
namespace {

// UpgradeTime is in minutes, while timers count seconds: 30 gives 1800.
float UpgradeSeconds(const BulletModel& bullet) {
    return bullet.Stats->UpgradeTime * 60;
}

std::string AmmoTitle(const WeaponItem& weapon) {
    return "Alternative ammo " + weapon.Name;
}

} // namespace

std::string AmmoUpgradePanel::TimerKey(const WeaponItem& weapon, const BulletModel& bullet) {
    return TimerKey(weapon.Name, bullet.Stats->Name);
}

// ADSPanel::ReduceTime finds the timer by this key too, so callers should build it here and not by
// hand.
std::string AmmoUpgradePanel::TimerKey(const std::string& weaponName, const std::string& bulletName) {
    return "AmmoUpgradeTimer" + weaponName + bulletName;
}

// Negative time is shown as zero. 3725 seconds give "01:02:05"; hours do not wrap into days, so
// 100 hours read "100:00:00".
std::string AmmoUpgradePanel::FormatTime(float seconds) {
    const int whole = std::max(ToInt(seconds), 0);
    return fmt::format("{:02}:{:02}:{:02}", whole / 3600, whole / 60 % 60, whole % 60);
}

void AmmoUpgradePanel::Inject(Container& container) {
    _inventoryPresenter = container.Resolve<InventoryPresenter>();
    shopPresenter = container.Resolve<ShopPresenter>();
    _timerManager = container.Resolve<TimerManager>();
}

void AmmoUpgradePanel::Update() {
    if (Time::Now() - _lastUpdateTime < UPDATE_INTERVAL) return;
    _lastUpdateTime = Time::Now();
    // Without a timer under this key the text keeps what ConfigureUpgradeButtonWithTimer wrote,
    // which is the full duration.
    if (const auto timer = _timerManager->GetTimer(_timerKey))
        UpdateStatText(UpgradeTime, FormatTime(timer->GetRemainingTime()));
}

void AmmoUpgradePanel::Initialize(Ref<WeaponItem> weapon, Ref<BulletModel> bullet, int purchasedSlotCount) {
    GetObject().SetActive(true);
    _weapon = weapon;
    ChangeAmmoSlots(weapon, purchasedSlotCount);
    ConfigureUpgradeButtonWithTimer(weapon, bullet);
}

void AmmoUpgradePanel::ChangeAmmoSlots(Ref<WeaponItem> weapon, int purchasedSlotCount) {
    // The weapon's first type is left out, so slot i stands for type i + 1. With 2 of 4 types
    // purchased, two slots show types 1 and 2, the latter being the next to unlock. With all 4
    // purchased the last term limits the slots to 3.
    const int shown = std::min({purchasedSlotCount, int(AmmoSlots.size()), int(weapon->BulletTypes.size()) - 1});
    ShowFirst(AmmoSlots, shown);
    // A weapon with a single bullet type has nothing to preview, and the earlier selection is
    // kept.
    if (shown <= 0) return;
    _ammoSlotSelected = AmmoSlots[shown - 1]->Id;
    for (int i = 0; i < shown; ++i) {
        AmmoSlots[i]->Show(*weapon->BulletTypes[i + 1]);
        AmmoSlots[i]->ActionButton->OnClick.Rebind(*this, [this, weapon, i] { PreviewAmmo(weapon, i); });
    }
    UpdateWeaponStatTexts(weapon, nullptr, false, AmmoTitle(*weapon), false);
    // The remembered slot may lie beyond those shown for this weapon: index 2 with two slots
    // becomes 1.
    PreviewAmmo(weapon, std::min(_lastSelectedSlotIndex, shown - 1));
}

void AmmoUpgradePanel::PreviewAmmo(Ref<WeaponItem> weapon, int slotIndex) {
    SelectSlot(slotIndex);
    UpdateWeaponStatTexts(weapon, weapon->BulletTypes.at(slotIndex + 1), true, AmmoTitle(*weapon), false);
}

void AmmoUpgradePanel::SelectSlot(int slotIndex) {
    OutlineOnly(AmmoSlots, slotIndex);
    _lastSelectedSlotIndex = slotIndex;
}

void AmmoUpgradePanel::ConfigureUpgradeButtonWithTimer(Ref<WeaponItem> weapon, Ref<BulletModel> bullet) {
    // Update reads the countdown through this key, so it has to change along with the bullet on
    // offer.
    _timerKey = TimerKey(*weapon, *bullet);
    const bool running = _timerManager->IsTimerRunning(_timerKey);
    UpgradeButton->Interactable = !running;
    UpgradeButton->OnClick.Rebind(*this, [this, weapon, bullet] { TimerStarted(weapon, bullet); });
    UpdateStatText(UpgradeTime,
                   FormatTime(running ? _timerManager->GetRemainingTime(_timerKey) : UpgradeSeconds(*bullet)));
    UpdateStatText(UpgradeCost, std::to_string(bullet->Stats->UpgradePrice));
}

// Everything that can stop the purchase is checked before coins are taken: too few coins, no
// locked slot left, or no new timer to start.
void AmmoUpgradePanel::TimerStarted(Ref<WeaponItem> weapon, Ref<BulletModel> bullet) {
    const int price = bullet->Stats->UpgradePrice;
    if (_inventoryPresenter->Model->Coins() < price) {
        Log::Info("<color=yellow>Недостаточно денег на улучшение!</color>");
        PlayShopSound(upgradeRejectButtonInteractSound);
        return;
    }
    const AmmoTypeRow& slots = StatsPanel->AmmoSlots;
    const auto locked =
        std::find_if(slots.begin(), slots.end(), [&](const auto& slot) { return !slot->Purchased(weapon->Name); });
    if (locked == slots.end()) return;
    PlayShopSound(upgradeButtonInteractionSound);

    // The slot is fixed when the upgrade is bought, so the one unlocked at the end does not depend
    // on what the panel shows by then.
    const auto complete = [self = Ref(this), weapon, slot = *locked] {
        self->TimerEnded(weapon, slot->Id);
        slot->Upgraded(weapon->Name);
        SaveData::SaveInt(SaveKeys::UPGRADE_COMPLETE, 1, true);
    };
    const auto timer = _timerManager->CreateTimer(TimerKey(*weapon, *bullet), UpgradeSeconds(*bullet), complete);
    // A timer already running for this weapon and bullet ends the call here, so a repeated click
    // is not charged twice.
    if (!timer || timer->IsRunning()) return;

    _inventoryPresenter->RemoveCoins(price);
    UpgradeInfoPanel->SaveUpgradebleItem(weapon->Name, bullet->Stats->Name);
    (*locked)->Upgrade(weapon->Name);
    shopPresenter->View->GetStatsPanel().ShowRunningUpgrade(weapon, bullet, timer->GetRemainingTime());
    timer->Start();
    UpgradeButton->Interactable = false;
}

// An upgrade may end while either panel shows another weapon, which it must then go on showing.
void AmmoUpgradePanel::TimerEnded(Ref<WeaponItem> weapon, int notPurchasedSlotIndex) {
    shopPresenter->View->GetStatsPanel().ShowNoRunningUpgrade();
    // The purchase must precede the count, so that the new type is included in it.
    StatsPanel->AmmoSlots.at(notPurchasedSlotIndex)->Purchase(weapon->Name);
    const int unlocked = CountPurchased(StatsPanel->AmmoSlots, weapon->Name);
    // Passing true leaves the stat texts on display untouched while the slots are rebuilt.
    if (StatsPanel->ItemName == weapon->Name)
        StatsPanel->InitializeAmmoSlots(unlocked, weapon, *_inventoryPresenter, true);

    // The inventory window has its own ammunition slots, which are refreshed only if the weapon
    // lies in a weapon slot.
    if (const auto slot = _inventoryPresenter->GetSlotWithItem(weapon).As<WeaponSlot>()) {
        slot->EnableAmmoSlots(slot->CalculateAmmoTypesCount(weapon));
        slot->ChangeAmmoSlots(weapon, *_inventoryPresenter);
    }

    if (_weapon != weapon) return;
    if (_ammoSlotSelected + 1 >= int(weapon->BulletTypes.size()))
        GetObject().SetActive(false);
    else if (GetObject().ActiveInHierarchy())
        Initialize(weapon, weapon->BulletTypes.at(unlocked), unlocked);
}

} // namespace game
