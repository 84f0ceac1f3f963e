/*
 * Carries the held weapon from equipping to attacking. InitializeWeapon readies the item, and
 * PressFire then chooses between a strike, a shot, a reload and waiting for a throw to end.
 * _fingerOnFire, _isHolding and _wantToShoot hold the state of the press, and LiftFire clears them
 * together. Configure and Inject supply the settings and partners that the rest relies on, and
 * Initialize supplies the inventory.
 */
#include "player/weapons/WeaponController.h"

#include "core/PoolBase.h"
#include "core/SaveData.h"
#include "core/SaveKeys.h"
#include "engine/physics/Body.h"
#include "engine/scene/Container.h"
#include "engine/ui/Controls.h"
#include "engine/ui/Text.h"
#include "inventory/InventoryPresenter.h"
#include "inventory/quickbar/OuterInventory.h"
#include "inventory/quickbar/PMIOuterSlot.h"
#include "player/buffs/PlayerBuffController.h"
#include "player/hud/PlayerStatsView.h"
#include "player/items/WeaponItem.h"
#include "player/movement/PlayerAnimationView.h"
#include "player/vitals/PlayerModel.h"
#include "player/weapons/BulletModel.h"
#include "player/weapons/MeeleWeaponCollizionZone.h"

namespace game {

WeaponController::WeaponController(const Controls& controls)
    : _currentSlot(controls.currentSlot),
      _weaponStrikesFillAmount(controls.weaponStrikesFillAmount),
      _reloadButton(controls.reloadButton) {}

WeaponController::~WeaponController() = default;

void WeaponController::Configure(const Settings& settings) {
    _player = settings.player;
    _poolParent = settings.poolParent;
    _endReloadSound = settings.endReloadSound;
    _attackCooldown = settings.attackCooldown;
    _maxComboCount = settings.maxComboCount;
    _comboResetTime = settings.comboResetTime;
    _backstepStage = settings.backstepStage;
}

void WeaponController::Inject(Container& container) {
    View = container.Resolve<PlayerAnimationView>();
    _playerStatsView = container.Resolve<PlayerStatsView>();
    PlayerModel = container.Resolve<game::PlayerModel>();
}

void WeaponController::Awake() {
    auto& fireControl = *_currentSlot->SlotButton;
    fireControl.OnPress.Subscribe(*this, &WeaponController::PressFire);
    fireControl.OnRelease.Subscribe(*this, &WeaponController::LiftFire);
    // Sliding off the control counts as lifting the finger, so firing does not go on without it.
    fireControl.OnExit.Subscribe(*this, &WeaponController::LiftFire);
}

void WeaponController::OnDestroy() {
    _reloadSource.Cancel();
    _attackSource.Cancel();
}

PlayerStatsView& WeaponController::StatsView() const {
    return *_playerStatsView;
}

void WeaponController::Initialize(InventoryPresenter& inventory) {
    Inventory = inventory;
    _lastClickTime = 0;
    // A cancelled source stays cancelled, so a new one is needed before its token can serve again.
    // A live one is kept.
    if (_reloadSource.IsCancelled()) _reloadSource = {};
    if (_attackSource.IsCancelled()) _attackSource = {};
    _reloadButton->OnClick.Rebind(*this, [this] {
        if (!MayReload()) return;
        // Tells a reload asked for by the button from the one that PressFire starts on an empty
        // gun, which sets this to false.
        ReloadByButton = true;
        StartReload(0, 0).Forget();
    });
}

// An item that is no weapon, or none at all, leaves the hands empty: the reload is ended and
// nothing further is set up. Weapon is assigned first because the calls below read it.
Task<> WeaponController::InitializeWeapon(Ref<BaseItem> item) {
    Weapon = item.As<WeaponItem>();
    // A gun that was never loaded takes its main ammunition, so that the fire control can load it.
    if (HoldsGun() && !Weapon->EquipedBullet && !Weapon->BulletTypes.empty())
        Weapon->SetNewBulletType(Weapon->BulletTypes.front());
    if (Inventory) Inventory->OuterInventory->ChangeRangeUI(HoldsGun(), Weapon, Inventory);
    View->UpdateAnimationState(Weapon ? Weapon->ID : PlayerAnimationView::NO_WEAPON);
    ChangeFireButtonColor();
    if (!Weapon) {
        SafelyCancelReload();
        EndReload();
        co_return;
    }

    UpdateWeaponAttackSpeed();
    CancelReload();
    EndReload();
    UpdateStrikesFill(*Weapon);
    if (Weapon->IsRanged()) {
        Weapon->ActionPoint->SetLocalPosition(Weapon->ActionPointPosition);
        InitializePool(PoolSize());
        // A finger that stayed on the control through the change of guns fires without a new
        // press. It comes after the pool is set up, so that there are bullets to take.
        FireForFingerOnControl();
    } else {
        _meeleWeaponCollizionZone = _player->GetObject().GetInChildren<MeeleWeaponCollizionZone>();
        // Without a zone HoldsMeleeWeapon stays false.
        if (!_meeleWeaponCollizionZone) co_return;
        _meeleWeaponCollizionZone->InitializeWeapon(Weapon);
    }
    // The weapon may change during this wait, so UpdateAmmoUI checks it afresh.
    co_await DelayFrames(2);
    UpdateAmmoUI();
}

bool WeaponController::HoldsGun() const {
    return Weapon && Weapon->IsRanged();
}

bool WeaponController::HoldsMeleeWeapon() const {
    return Weapon && !Weapon->IsRanged() && _meeleWeaponCollizionZone;
}

bool WeaponController::FireControlWorks() const {
    return Weapon && _currentSlot->SlotButton->Interactable && !PlayerModel->Died;
}

void WeaponController::PressFire() {
    // Noted even when the control does not work, so that FireForFingerOnControl can still serve
    // this finger later.
    _fingerOnFire = true;
    if (!FireControlWorks()) return;
    // The order of the cases matters: a throw delays every kind of attack, a broken weapon only
    // colours the button, and a gun without a round type does nothing.
    if (View->IsThrowing()) {
        PressAfterThrow().Forget();
    } else if (Weapon->IsBroken()) {
        ChangeFireButtonColor();
    } else if (!Weapon->IsRanged()) {
        TriggerAttack().Forget();
    } else if (!Weapon->EquipedBullet) {
        return;
    } else if (Weapon->IsReloading) {
        // A full-clip reload ignores the press; only a shell-by-shell one can be broken off for a
        // shot.
        if (Weapon->UseFullClipReload) return;
        _isHolding = _wantToShoot = true;
        // The reload looks for the press only between shells, and a short tap would be gone by then.
        if (Weapon->CanShoot()) {
            // The press is served right here, so the request is withdrawn before the reload could
            // serve it a second time.
            _wantToShoot = false;
            SafelyCancelReload();
            InterruptReloadAndShoot();
        }
    } else if (Weapon->CanShoot()) {
        _isHolding = true;
        UpdateWeaponAttackSpeed();
        StartShooting().Forget();
    } else if (MayReload()) {
        ReloadByButton = false;
        StartReload(0, 0).Forget();
    }
}

Task<> WeaponController::PressAfterThrow() {
    // One waiter is enough; further presses during the same throw return here.
    if (_pressWaitsForThrow) co_return;
    _pressWaitsForThrow = true;
    // Clears the flag on every way out, also when the wait is cancelled. Otherwise no later press
    // could wait for a throw.
    const Finally done([this] { _pressWaitsForThrow = false; });
    while (View->IsThrowing() && _fingerOnFire) co_await NextFrame(DestroyToken());
    // Goes through PressFire again because the weapon or its state may have changed during the
    // throw.
    if (_fingerOnFire) PressFire();
}

void WeaponController::LiftFire() {
    // A press on a reload that had no shell in yet is not served after the finger has gone.
    _fingerOnFire = _isHolding = _wantToShoot = false;
}

// Unlike PressFire, this starts neither a strike nor a reload, only shooting.
void WeaponController::FireForFingerOnControl() {
    if (!_fingerOnFire || !FireControlWorks() || !CanFire()) return;
    if (View->IsThrowing()) {
        PressAfterThrow().Forget();
        return;
    }
    _isHolding = true;
    UpdateWeaponAttackSpeed();
    StartShooting().Forget();
}

void WeaponController::AttackHandler() {
    if (!FireControlWorks()) return;
    if (Weapon->IsBroken())
        ChangeFireButtonColor();
    else if (Weapon->IsRanged())
        Shoot();
    else
        ExecuteBufferedAttacks().Forget();
}

void WeaponController::UpdateWeaponAttackSpeed() {
    if (!Weapon) return;
    float seconds = Weapon->ItemStats->shoot_speed;
    // Multipliers shorten the interval: 0.6 seconds at 1.5 becomes 0.4. Automatic guns keep the
    // level's own figure, as does every weapon while there is no buff controller.
    if (const auto buffs = PlayerBuffController::Instance()) {
        if (!Weapon->IsRanged())
            seconds /= buffs->MeleeAttackSpeedMultiplier;
        else if (!Weapon->IsAuto)
            seconds /= buffs->ShootSpeedMultiplier;
    }
    SetAttackSeconds(seconds);
}

// Reads Weapon unchecked, so callers must make sure that one is held.
void WeaponController::SetAttackSeconds(float seconds) {
    View->UpdateAttackSpeedAnimation(seconds, Weapon->BaseAttackSpeed, Weapon->IsRanged());
}

void WeaponController::CountStrike() {
    auto& weapon = *Weapon;
    weapon.CurrentStirkesForLevel = Sum(weapon.CurrentStirkesForLevel, 1);
    // Drawn before the count can go back to 0, so the strike that brings the level shows a full
    // bar.
    UpdateStrikesFill(weapon);
    if (float(weapon.CurrentStirkesForLevel) >= weapon.ItemStats->strikes_for_level) {
        weapon.CurrentStirkesForLevel = 0;
        weapon.Upgrade();
    }
    // Saved after the level check, so that a count just reset is stored as 0.
    SaveData::SaveInt(weapon.Name + SaveKeys::ITEM_STRIKES_FOR_LEVEL, weapon.CurrentStirkesForLevel, false);
}

void WeaponController::UpdateStrikesFill(const WeaponItem& weapon) {
    const float needed = weapon.ItemStats->strikes_for_level;
    // With 12 of 50 strikes the bar stands at 0.24. Where no strikes are needed it is full, which
    // also avoids a division by zero.
    _weaponStrikesFillAmount->SetFillAmount(needed > 0 ? float(weapon.CurrentStirkesForLevel) / needed : 1);
}

void WeaponController::ChangeFireButtonColor() {
    _currentSlot->SlotButton->Image->Color = Weapon && Weapon->IsBroken() ? colors::RED : colors::WHITE;
}

void WeaponController::UpdateAmmoUI() {
    if (!Weapon || !Weapon->EquipedBullet || !Inventory) return;
    if (const auto text = Inventory->OuterInventory->AmmoCountText)
        text->SetText(fmt::format("{0}/{1}", Weapon->EquipedBulletCount, CarriedBullets()));
}

// The slot with Id 0 is left as it is, and withoutPMI spares the PMIOuterSlot kind too, for
// unlocking as well as locking. Initialize must have run, as the inventory is used unchecked.
void WeaponController::LockOuterSlots(bool value, bool withoutPMI) {
    for (const auto& slot : Inventory->OuterInventory->OuterSlots)
        if (slot->Id != 0 && !(withoutPMI && slot.As<PMIOuterSlot>())) slot->Lock(SlotLock::Attack, value);
}

} // namespace game
