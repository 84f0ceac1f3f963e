/*
 * Applies a buff's modifiers to the player's health, tiredness and multipliers, and takes them
 * back again. ApplyBuffEffects and UndoBuffEffects mirror each other, so a change to how one
 * treats a modifier needs its counterpart in the other. Where the amount cannot be worked out
 * again later, the first stores it in the buff as GivenMaxHealth or GivenRecovery, and the second
 * reads it from there, so both need the same buff. Additions spread over time run in
 * ApplyPeriodicEffects, which goes on by itself after ApplyBuffEffects has returned.
 */
#include "player/buffs/PlayerBuffController.h"
#include "player/hud/PlayerStatsView.h"
#include "player/items/WeaponItem.h"
#include "player/movement/PlayerAnimationView.h"
#include "player/vitals/PlayerModel.h"
#include "player/vitals/PlayerPresenter.h"
#include "player/weapons/WeaponController.h"

namespace game {

namespace {

using Controller = PlayerBuffController;
using enum OperationType;

/// The multipliers that all follow the same rules.
constexpr std::pair<StatModifier Buff::*, float Controller::*> PLAIN_MULTIPLIERS[] = {
    {&Buff::SpeedModifier, &Controller::PlayerSpeedMultiplier},
    {&Buff::MeleeDamageMultiplier, &Controller::MeleeDamageMultiplier},
    {&Buff::RangeDamageMultiplier, &Controller::RangeDamageMultiplier},
    {&Buff::Accuracy, &Controller::AccuracyMultiplier},
    {&Buff::RangeCritDamage, &Controller::RangeCritDmgMultiplier},
    {&Buff::MeleeCritDamage, &Controller::MeleeCritDmgMultiplier},
    {&Buff::RangeCritChance, &Controller::RangedCritChanceMultiplier},
    {&Buff::MeleeCritChance, &Controller::MeleeCritChanceMultiplier},
    {&Buff::KillChance, &Controller::KillChanceMultiplier},
    {&Buff::StepMultiplier, &Controller::StepMultiplier}};

// A Value of 25 gives 1.25, one of -25 gives 0.75, and -100 gives 0, which Divide later refuses as
// a divisor.
float PercentFactor(const StatModifier& modifier) {
    return 1 + modifier.Value / 100;
}

// A zero divisor leaves the target as it is, since an infinite or undefined multiplier would spoil
// everything computed from it afterwards.
void Divide(float& target, float divisor) {
    if (divisor != 0) target /= divisor;
}

/// What the end of a buff takes back of a plain or periodic addition.
float RemovableAmount(const StatModifier& modifier) {
    // An addition whose flag is not set counts as permanent and yields 0, so callers can subtract
    // the result without a check of their own.
    const bool removable =
        (modifier.IsInstantAdd() && modifier.RemoveAdd) || (modifier.IsPeriodicAdd() && modifier.RemovePeriodicAdd);
    return removable ? modifier.Value : 0;
}

// At most one branch runs, as a modifier has one operation. A target of 1.2 becomes 1.8 with a
// PercentAdd of 50.
void ApplyToMultiplier(float& target, const StatModifier& modifier) {
    if (modifier.Operation == Add) target += modifier.Value;
    if (modifier.Operation == PercentAdd) target *= PercentFactor(modifier);
    if (modifier.Operation == Multiply) target *= modifier.Value;
}

// Factors are divided out rather than restored from an old value, so percentage buffs may end in
// any order: 1 × 1.5 × 1.2 is 1.8, and when the first ends, 1.8 / 1.5 leaves the 1.2 of the other.
void UndoOnMultiplier(float& target, const StatModifier& modifier) {
    if (modifier.Operation == Add) target -= RemovableAmount(modifier);
    if (modifier.Operation == PercentAdd) Divide(target, PercentFactor(modifier));
    if (modifier.Operation == Multiply) Divide(target, modifier.Value);
}

// Differs from ApplyToMultiplier in that a Multiply by 0 is ignored, so it cannot wipe the health
// out. A PercentAdd of 10 turns 200 into 220.
void ApplyToHealth(float& target, const StatModifier& modifier) {
    if (modifier.Operation == Add) target += modifier.Value;
    if (modifier.Operation == PercentAdd) target += target * modifier.Value / 100;
    if (modifier.Operation == Multiply && modifier.Value != 0) target *= modifier.Value;
}

void UndoOnHealth(float& target, const StatModifier& modifier) {
    target -= RemovableAmount(modifier);
    if (modifier.Operation == PercentAdd) target -= target * modifier.Value / 100;
    if (modifier.Operation == Multiply) Divide(target, modifier.Value);
}

/// The attack speeds take a `Multiply` as an addition too.
bool Adds(const StatModifier& modifier) {
    return modifier.Operation == Add || modifier.Operation == Multiply;
}

} // namespace

void PlayerBuffController::ApplyBuffEffects(const std::shared_ptr<Buff>& buff) {
    auto& stats = *player->Model->Stats;
    auto& view = *player->View;

    // The maximum is read before the change so that the difference can be kept for
    // UndoBuffEffects: 10 percent on 200 stores 20.
    const float maxHealth = stats.MaxHealth;
    ApplyToHealth(stats.MaxHealth, buff->MaxHealthModifier);
    buff->GivenMaxHealth = stats.MaxHealth - maxHealth;
    ApplyToHealth(stats.CurrentHealth, buff->CurrentHealthModifier);

    const auto& recovery = buff->TirednessSetModifier;
    // Read before any update, both as the base of the proportional cases and to measure the change
    // below.
    const float power = view.TirednessReducePower;
    if (recovery.Operation == Add) view.UpdateTirednessSet(recovery.Value);
    if (recovery.Operation == PercentAdd) view.UpdateTirednessSet(power * PercentFactor(recovery));
    if (recovery.Operation == Multiply) view.UpdateTirednessSet(power * recovery.Value);
    // UpdateTirednessSet clamps its result, so the change that took place may be smaller than the
    // one asked for. Storing the difference lets the undo take back just that much.
    buff->GivenRecovery = view.TirednessReducePower - power;

    // Changes the tiredness gauge itself, not its recovery rate. Nothing is recorded for it, and
    // UndoBuffEffects leaves the gauge alone.
    const auto& gauge = buff->TirednessModifier;
    if (Adds(gauge)) view.UpdateTiredness(gauge.Value);
    if (gauge.Operation == PercentAdd) view.UpdateTiredness(view.GetCurrentTiredness() * PercentFactor(gauge));

    // A percentage on the reload speed has no effect, and UndoBuffEffects has no branch for it
    // either.
    if (buff->RealoadSpeed.Operation != PercentAdd) ApplyToMultiplier(ReloadSpeedMultiplier, buff->RealoadSpeed);
    if (Adds(buff->ShootSpeed)) ChangeAttackSpeed(ShootSpeedMultiplier, buff->ShootSpeed.Value);
    if (Adds(buff->AttackSpeed)) ChangeAttackSpeed(MeleeAttackSpeedMultiplier, buff->AttackSpeed.Value);
    for (const auto& [modifier, multiplier] : PLAIN_MULTIPLIERS)
        ApplyToMultiplier(this->*multiplier, (*buff).*modifier);
    // Additions may be negative: a speed of 1 with an Add of -1.5 would end at -0.5, and is held
    // at 0.
    PlayerSpeedMultiplier = std::max(PlayerSpeedMultiplier, 0.0f);

    // Comes after both the maximum and the current health have changed, not between the two.
    SettleHealth();
    ApplyPeriodicEffects(buff).Forget();
}

// The phases run one after another, each over the buff's full time.
Task<> PlayerBuffController::ApplyPeriodicEffects(std::shared_ptr<Buff> buff) {
    for (const auto phase : {&Buff::MaxHealthModifier, &Buff::CurrentHealthModifier, &Buff::TirednessModifier,
                             &Buff::TirednessSetModifier}) {
        // Points into the buff, which the coroutine holds by shared pointer, so it stays valid
        // across the waits even if the buff leaves the active list.
        const StatModifier& modifier = (*buff).*phase;
        if (!modifier.IsPeriodicAdd()) continue;
        // One step a second: a Value of 50 over an EffectTime of 10 gives ten steps of 5. An
        // EffectTime of 0 gives no tick, so the division below never sees it.
        for (int tick = 0; float(tick) < buff->EffectTime; ++tick) {
            // Checked before each step, because the player may have died during the wait. Leaving
            // here drops the remaining phases too.
            if (player->Model->Died) {
                ClearAllBuffs();
                co_return;
            }
            const float step = modifier.Value / buff->EffectTime;
            if (phase == &Buff::TirednessModifier) {
                player->View->UpdateTiredness(step);
            } else if (phase == &Buff::TirednessSetModifier) {
                player->View->UpdateTirednessSet(step);
            } else {
                auto& stats = *player->Model->Stats;
                (phase == &Buff::MaxHealthModifier ? stats.MaxHealth : stats.CurrentHealth) += step;
                SettleHealth();
            }
            co_await Delay(1, DestroyToken());
        }
    }
}

void PlayerBuffController::UndoBuffEffects(const Buff& buff) {
    auto& stats = *player->Model->Stats;
    UndoOnHealth(stats.CurrentHealth, buff.CurrentHealthModifier);
    // A percentage of the raised maximum is more than what was given: 100 with 10 percent becomes
    // 110, and 10 percent of that would take 11. The stored 10 is subtracted instead.
    if (buff.MaxHealthModifier.Operation == PercentAdd)
        stats.MaxHealth -= buff.GivenMaxHealth;
    else
        UndoOnHealth(stats.MaxHealth, buff.MaxHealthModifier);

    if (buff.RealoadSpeed.Operation == Add) ReloadSpeedMultiplier -= buff.RealoadSpeed.Value;
    if (buff.RealoadSpeed.Operation == Multiply) Divide(ReloadSpeedMultiplier, buff.RealoadSpeed.Value);

    const auto& recovery = buff.TirednessSetModifier;
    // Proportional changes are taken back by the stored amount, additions only as far as their
    // flags allow. The sign is turned because UpdateTirednessSet adds its argument.
    const bool proportional = recovery.Operation == PercentAdd || recovery.Operation == Multiply;
    player->View->UpdateTirednessSet(-(proportional ? buff.GivenRecovery : RemovableAmount(recovery)));

    // Percentages are skipped because ApplyBuffEffects never applied them to the attack speeds. A
    // Multiply is taken back by subtraction, as it went in by addition.
    const auto undoAttackSpeed = [this](float& multiplier, const StatModifier& modifier) {
        if (modifier.Operation == Multiply || (modifier.Operation == Add && modifier.RemoveAdd))
            ChangeAttackSpeed(multiplier, -modifier.Value);
    };
    undoAttackSpeed(ShootSpeedMultiplier, buff.ShootSpeed);
    undoAttackSpeed(MeleeAttackSpeedMultiplier, buff.AttackSpeed);

    for (const auto& [modifier, multiplier] : PLAIN_MULTIPLIERS) UndoOnMultiplier(this->*multiplier, buff.*modifier);
    PlayerSpeedMultiplier = std::max(PlayerSpeedMultiplier, 0.0f);
}

// Takes a signed change, so the same method applies and undoes. The multiplier changes even with
// no weapon in hand, or an automatic one; only the animation is then left alone. A shoot_speed of
// 0.5 with a multiplier of 1.25 is passed on as 0.4.
void PlayerBuffController::ChangeAttackSpeed(float& multiplier, float by) {
    multiplier += by;
    const auto weapon = weaponController->Weapon;
    if (!weapon || weapon->IsAuto) return;
    weaponController->View->UpdateAttackSpeedAnimation(weapon->ItemStats->shoot_speed / multiplier,
                                                       weapon->BaseAttackSpeed, weapon->IsRanged());
}

} // namespace game
