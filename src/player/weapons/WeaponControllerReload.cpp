/*
 * Refills the clip of the gun in hand from the rounds carried in the inventory, either all at once
 * or round by round. StartReload checks that a reload is possible, then BeginReloadProcess marks
 * the weapon, locks the outer slots and picks the way to load; both ways move rounds through
 * LoadBullets. Cancelling works through the token of `_reloadSource`, and one cleanup undoes the
 * mark and the lock however the reload ends. A press of fire during a round-by-round reload can
 * cut it short and start the shooting.
 */
#include "core/AdminCmds.h"
#include "core/TweenAnimationManager.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "inventory/InventoryPresenter.h"
#include "inventory/quickbar/OuterInventory.h"
#include "inventory/quickbar/OuterSlot.h"
#include "player/buffs/PlayerBuffController.h"
#include "player/hud/PlayerStatsView.h"
#include "player/items/WeaponItem.h"
#include "player/weapons/BulletModel.h"
#include "player/weapons/WeaponController.h"

namespace game {

namespace {

constexpr float LIGHT_CHECK_SECONDS = 0.3f;
constexpr float POLL_SECONDS = 0.05f;

// A reload_speed of 3 with a multiplier of 1.5 gives 2 seconds, so a higher reload_speed makes a
// slower reload.
float ClipSeconds(const WeaponItem& weapon) {
    return weapon.ItemStats->reload_speed / PlayerBuffController::Instance()->ReloadSpeedMultiplier;
}

} // namespace

int WeaponController::CarriedBullets() const {
    return Weapon->EquipedBullet ? Inventory->GetEquipedBulletCount(Weapon->EquipedBullet) : 0;
}

// An empty `reason` is what counts as yes, so each branch has to set it, whatever the caller
// passed in. Asking is not free of effects: with clip and inventory both empty it also animates
// the ammo text.
bool WeaponController::CanReload(std::string& reason) {
    if (!Weapon) {
        reason = "Weapon is null.";
    } else if (Weapon->IsReloading) {
        reason = "Weapon is already reloading.";
    } else if (Weapon->RoomInClip() <= 0) {
        reason = "Ammo clip is full.";
    } else if (CarriedBullets() > 0) {
        reason = "";
    } else if (Weapon->EquipedBulletCount > 0) {
        reason = "No ammo left in inventory.";
    } else {
        reason = "No ammo left in clip and inventory!";
        TweenAnimationManager::AnimateTextError(*Inventory->OuterInventory->AmmoCountText);
    }
    return reason.empty();
}

bool WeaponController::MayReload() {
    std::string reason;
    if (CanReload(reason)) return true;
    Log::Info("<color=red>Нельзя перезарядить</color>: <color=cyan>{}</color>", reason);
    return false;
}

Task<> WeaponController::StartReload(float delay, float reloadTime) {
    // This wait hangs on the attack token, so CancelReload does not end it. The check follows the
    // wait because weapon and rounds may change meanwhile.
    if (delay > 0) co_await Delay(delay, _attackSource.Token());
    if (!MayReload()) co_return;
    UpdateWeaponAttackSpeed();
    _isHolding = false;
    _wantToShoot = false;
    co_await BeginReloadProcess(reloadTime);
}

Task<> WeaponController::BeginReloadProcess(float reloadTime) {
    _reloadSource.Renew();
    // By the time that this ends, another weapon may be in hand.
    const Finally end([this, weapon = Weapon] {
        SafelyEndReload();
        // SafelyEndReload clears the mark only on the weapon now in hand, so the one that began
        // the reload is cleared separately.
        weapon->IsReloading = false;
        weapon->SaveClipCount(true);
    });
    Weapon->IsReloading = true;
    if (const auto image = _currentSlot->ReloadImage) TweenAnimationManager::InitReloadImage(*image);

    // With room for 8 and 5 carried, a full-clip reload takes 5. Round by round, the number only
    // decides whether to start at all.
    const int count = std::min(Weapon->UseFullClipReload ? Weapon->RoomInClip() : 1, CarriedBullets());
    if (count < 1) co_return;
    Inventory->SetOuterSlotsInteractable(false, SlotLock::Reload);
    try {
        if (Weapon->UseFullClipReload)
            co_await ReloadFullClip(count, reloadTime, _reloadSource.Token());
        else
            co_await ReloadOneByOne(_reloadSource.Token());
    } catch (const Cancelled&) {
        // Whoever awaits the reload goes on.
    }
}

Task<> WeaponController::ReloadFullClip(int count, float reloadTime, CancelToken token) {
    const float seconds = reloadTime > 0 ? reloadTime : ClipSeconds(*Weapon);
    co_await TweenAnimationManager::ReloadAnimation(seconds, _currentSlot->ReloadImage, token);
    // Rounds move only in the last step, so a reload cancelled before then leaves clip and
    // inventory as they were.
    token.ThrowIfCancelled();
    _playerStatsView->PlayOneShotSound(Weapon->ReloadSound, false);
    co_await NextFrame(token);
    LoadBullets(count);
}

Task<> WeaponController::ReloadOneByOne(CancelToken token) {
    // A clip time of 2 seconds and an ammo of 8 give 0.25 seconds a round.
    const float seconds = ClipSeconds(*Weapon) / Weapon->ItemStats->ammo;
    while (Weapon->RoomInClip() > 0 && CarriedBullets() > 0) {
        // A press on an empty clip has to wait for the first round. Once that is loaded
        // WantsToShoot holds, and the next pass skips the wait and shoots.
        if (!WantsToShoot()) co_await ReloadWithLightChecks(seconds, token);
        token.ThrowIfCancelled();
        if (WantsToShoot()) {
            _wantToShoot = false;
            InterruptReloadAndShoot();
            co_return;
        }
        LoadBullets(1);
        _playerStatsView->PlayOneShotSound(Weapon->ReloadSound, false);
    }
}

// Rounds may have been moved in the inventory window since the reload began.
void WeaponController::LoadBullets(int count) {
    // Asked for 5 with room for 8 but only 2 still carried, it loads 2.
    count = std::min({count, Weapon->RoomInClip(), CarriedBullets()});
    if (count < 1) return;
    Inventory->UnequipBullets(Weapon->EquipedBullet, count, false);
    Weapon->EquipAmmoInClip(Weapon->EquipedBullet, count);
    UpdateAmmoUI();
}

bool WeaponController::WantsToShoot() const {
    return _wantToShoot && Weapon && Weapon->EquipedBulletCount > 0;
}

Task<> WeaponController::ReloadWithLightChecks(float duration, CancelToken token) {
    const Task<> fill = TweenAnimationManager::ReloadAnimation(duration, _currentSlot->ReloadImage, token);
    co_await WhenAny(fill, LightCheck(duration, token));
}

// For a round of 0.75 seconds, a press at 0.1 is noticed at 0.3, the first check.
Task<> WeaponController::LightCheck(float duration, CancelToken token) {
    float elapsed = 0;
    while (elapsed < duration && !WantsToShoot()) {
        co_await Delay(LIGHT_CHECK_SECONDS, token);
        elapsed += LIGHT_CHECK_SECONDS;
    }
}

Task<> WeaponController::ReloadBulletWithInterruption(float duration) {
    const auto image = _currentSlot->ReloadImage;
    TweenAnimationManager::InitReloadImage(*image);
    float elapsed = 0;
    while (elapsed < duration) {
        if (_isHolding && Weapon->EquipedBulletCount > 0) {
            InterruptReloadAndShoot();
            co_return;
        }
        co_await Delay(POLL_SECONDS, _reloadSource.Token());
        elapsed += POLL_SECONDS;
        image->SetFillAmount(elapsed / duration);
    }
}

// The reload must end first, since CanFire refuses a gun that is still marked as reloading.
void WeaponController::InterruptReloadAndShoot() {
    SafelyEndReload();
    StartShooting().Forget();
}

void WeaponController::SafelyCancelReload() {
    if (!_reloadSource.IsCancelled()) _reloadSource.Renew();
}

// It leaves IsReloading set; the cleanup in BeginReloadProcess clears that when the cancelled
// reload unwinds.
void WeaponController::CancelReload() {
    if (Weapon && Inventory) {
        SafelyCancelReload();
        Inventory->SetOuterSlotsInteractable(true, SlotLock::Reload);
    }
    if (_endReloadSound) AdminCmds::PlayOneShotSound(_endReloadSound, true);
}

// May run twice for one reload, after an interruption and again in the cleanup, so its steps must
// bear repeating.
void WeaponController::SafelyEndReload() {
    if (const auto image = _currentSlot->ReloadImage) TweenAnimationManager::DisableReloadImage(*image);
    if (!Inventory) return;
    Inventory->SetOuterSlotsInteractable(true, SlotLock::Reload);
    if (Weapon) Weapon->IsReloading = false;
    UpdateAmmoUI();
}

} // namespace game
