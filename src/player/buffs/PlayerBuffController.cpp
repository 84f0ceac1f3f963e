/*
 * Keeps the player's running buffs, from admission through a countdown to removal and any
 * backlash. AddBuff admits a buff and starts ApplyBuff, a coroutine for each one that applies the
 * effects, waits out the time and calls RemoveBuff. The list, the count by name and the saved
 * records have to change together, which is why additions and removals go through these methods.
 * Health is settled after a removal, since the maximum may have dropped.
 */
#include "player/buffs/PlayerBuffController.h"

#include "core/SingleInstance.h"
#include "engine/scene/Container.h"
#include "player/hud/BuffUIController.h"
#include "player/hud/PlayerStatsView.h"
#include "player/vitals/PlayerModel.h"
#include "player/vitals/PlayerPresenter.h"

namespace game {

Ref<PlayerBuffController> PlayerBuffController::Instance() {
    return SingleInstance::Of<PlayerBuffController>();
}

void PlayerBuffController::Inject(Container& container) {
    player = container.Resolve<PlayerPresenter>();
}

void PlayerBuffController::Awake() {
    SingleInstance::Claim(*this);
}

// Saves the time left, which the countdown itself does not write each second.
void PlayerBuffController::OnDestroy() {
    SaveAllActiveBuffs();
}

void PlayerBuffController::OnApplicationPause(bool paused) {
    if (paused) SaveAllActiveBuffs();
}

// Counts running buffs of the same name. With a MaxStack of 2, one running lets a second in and
// two refuse a third; 0 or less sets no limit.
bool PlayerBuffController::MayAddEffect(const Buff& buff) const {
    const auto active = activeBuffsCount.find(buff.Name);
    return buff.MaxStack <= 0 || active == activeBuffsCount.end() || float(active->second) < buff.MaxStack;
}

bool PlayerBuffController::HasDebuff() const {
    return std::any_of(activeBuffs.begin(), activeBuffs.end(), [](const auto& buff) { return buff->IsBackslash; });
}

void PlayerBuffController::AddBuff(const std::shared_ptr<Buff>& newBuff) {
    // Compares pointers, so this finds only the very same object; a separate buff of the same name
    // is held back by MaxStack.
    const bool isActive = std::find(activeBuffs.begin(), activeBuffs.end(), newBuff) != activeBuffs.end();
    if ((isActive && !newBuff->IsStackable) || !MayAddEffect(*newBuff)) return;
    // A normalizer acts at once and never enters the list, but a backlash with that flag is
    // admitted like any other.
    if (newBuff->IsNormalizer && !newBuff->IsBackslash) {
        ReduceDebuffsTimeByHalf(*newBuff);
        return;
    }
    // The id is the key of the saved record, so it must exist before ApplyBuff saves.
    EnsureId(*newBuff);
    activeBuffs.push_back(newBuff);
    ++activeBuffsCount[newBuff->Name];
    ApplyBuff(newBuff).Forget();
}

Task<> PlayerBuffController::ApplyBuff(std::shared_ptr<Buff> buff) {
    UpdateBerserk();
    buffUIController->AddBuffToUI(buff, buff->IsBackslash).Forget();
    // Saved first, because its effects may clear it at once, and the record has to go with it.
    SaveBuff(*buff);
    ApplyBuffEffects(buff);
    SaveMultipliers();
    // The time is read afresh each second, so a cut by a normalizer takes effect while this waits.
    // A time of 2.5 ends after three waits, at -0.5.
    while (buff->RemainingTime > 0) {
        co_await Delay(1, DestroyToken());
        buff->RemainingTime -= 1;
    }
    RemoveBuff(buff, false);
    // Comes after the removal, and a backlash never starts another.
    if (buff->HasBacklash && buff->BacklashConfig && !buff->IsBackslash) ApplyBacklash(*buff);
    SettleHealth();
}

void PlayerBuffController::ApplyBacklash(const Buff& ended) {
    AddBuff(std::make_shared<Buff>(ended.MakeBacklash()));
}

void PlayerBuffController::RemoveBuff(const std::shared_ptr<Buff>& buff, bool ignoreTime) {
    const auto active = std::find(activeBuffs.begin(), activeBuffs.end(), buff);
    if ((buff->RemainingTime > 0 && !ignoreTime) || active == activeBuffs.end()) return;

    // A name leaves the map with its last buff, so the map holds only names that are running.
    if (--activeBuffsCount[buff->Name] < 1) activeBuffsCount.erase(buff->Name);
    buffUIController->RemoveBuffToUI(*buff);
    activeBuffs.erase(active);
    RemoveSavedBuff(*buff);
    // Must follow the erase, or the buff that is leaving would still count.
    UpdateBerserk();
    UndoBuffEffects(*buff);
    SettleHealth();
}

void PlayerBuffController::ClearAllBuffs() {
    // Walks a copy, because RemoveBuff erases from activeBuffs and would invalidate both the loop
    // and the reference passed to it.
    for (const auto& buff : std::vector(activeBuffs)) RemoveBuff(buff, true);
    activeBuffsCount.clear();
    ResetMultipliers();
}

void PlayerBuffController::ResetMultipliers() {
    for (float* multiplier : Multipliers()) *multiplier = 1;
    BerserkIsActive = false;
    SaveMultipliers();
}

void PlayerBuffController::ReduceDebuffsTimeByHalf(const Buff& normalizer) {
    for (auto buff = activeBuffs.rbegin(); buff != activeBuffs.rend(); ++buff) {
        Buff& debuff = **buff;
        if (!debuff.IsBackslash) continue;
        // Rounds up to whole seconds: 45 divided by 2 gives 23, and 1 stays 1.
        debuff.RemainingTime = std::ceil(debuff.RemainingTime / normalizer.NormalizerReduceTime);
        buffUIController->UpdateBuffTime(debuff);
        SaveBuff(debuff);
    }
    if (HasDebuff()) Log::Info("All debuff times have been reduced by half.");
}

void PlayerBuffController::UpdateBerserk() {
    // Worked out from the whole list, so when one of two such buffs ends, the flag stays on.
    BerserkIsActive = std::any_of(activeBuffs.begin(), activeBuffs.end(),
                                  [](const auto& buff) { return buff->Name.find("Berserk") != std::string::npos; });
}

void PlayerBuffController::EnsureValidStats() {
    auto& stats = *player->Model->Stats;
    // Caps from above only: 120 with a maximum of 100 becomes 100, while a value below 0 stays for
    // CheckDeath to see.
    stats.CurrentHealth = std::min(stats.CurrentHealth, stats.MaxHealth);
    player->SaveHealth();
    player->CheckDeath();
}

void PlayerBuffController::SettleHealth() {
    EnsureValidStats();
    const auto& stats = *player->Model->Stats;
    // The bar is given at least 0, though the model may hold less.
    player->View->UpdateHealthBar(std::max(stats.CurrentHealth, 0.0f), stats.MaxHealth);
}

// Hands out pointers so that ResetMultipliers can write to the members; a multiplier left out
// would keep its value through a reset.
std::array<float*, 13> PlayerBuffController::Multipliers() {
    return {&MeleeDamageMultiplier,     &RangeDamageMultiplier,  &AccuracyMultiplier,
            &RangeCritDmgMultiplier,    &MeleeCritDmgMultiplier, &RangedCritChanceMultiplier,
            &MeleeCritChanceMultiplier, &KillChanceMultiplier,   &StepMultiplier,
            &PlayerSpeedMultiplier,     &ShootSpeedMultiplier,   &MeleeAttackSpeedMultiplier,
            &ReloadSpeedMultiplier};
}

} // namespace game
