#pragma once

#include "core/Game.h"
#include "player/buffs/Buff.h"

#include <array>
#include <map>
#include <memory>

namespace game {

class BuffUIController;
class PlayerPresenter;
class WeaponController;

/// Owns the active buffs, and the multipliers through which they reach weapons and movement.
class PlayerBuffController final : public Component {
public:
    /// False when the scene has none.
    static Ref<PlayerBuffController> Instance();

    Ref<BuffUIController> buffUIController;
    Ref<WeaponController> weaponController;

    float MeleeDamageMultiplier = 1;
    float RangeDamageMultiplier = 1;
    float AccuracyMultiplier = 1;
    float RangeCritDmgMultiplier = 1;
    float MeleeCritDmgMultiplier = 1;
    float RangedCritChanceMultiplier = 1;
    float MeleeCritChanceMultiplier = 1;
    float KillChanceMultiplier = 1;
    float StepMultiplier = 1;
    float PlayerSpeedMultiplier = 1;
    float ShootSpeedMultiplier = 1;
    float MeleeAttackSpeedMultiplier = 1;
    float ReloadSpeedMultiplier = 1;
    bool BerserkIsActive = false;

    /// In order of admission.
    const std::vector<std::shared_ptr<Buff>>& ActiveBuffs() const { return activeBuffs; }

    void AddBuff(const std::shared_ptr<Buff>& newBuff);
    /// Whether there is room on its stack.
    bool MayAddEffect(const Buff& buff) const;
    bool HasBuff(const Buff& buff) const { return HasBuff(buff.Name); }
    bool HasBuff(const std::string& buffName) const { return activeBuffsCount.contains(buffName); }
    bool HasDebuff() const;
    void ClearAllBuffs();
    void ResetMultipliers();
    /// Keeps health within its maximum, saves it, and lets the player die if it has run out.
    void EnsureValidStats();

    void SaveBuff(Buff& buff);
    void RemoveSavedBuff(const Buff& buff);
    void SaveAllActiveBuffs();
    void SaveMultipliers();
    void LoadMultipliers();
    /// The ids of the saved buffs, and where the record of one is kept.
    static std::vector<std::string> SavedIds();
    static std::string RecordKey(const std::string& id) { return "BUFF_" + id; }

private:
    void Inject(Container& container) override;
    void Awake() override;
    void OnDestroy() override;
    void OnApplicationPause(bool paused) override;

    Task<> ApplyBuff(std::shared_ptr<Buff> buff);
    void ApplyBuffEffects(const std::shared_ptr<Buff>& buff);
    Task<> ApplyPeriodicEffects(std::shared_ptr<Buff> buff);
    void ApplyBacklash(const Buff& ended);
    void RemoveBuff(const std::shared_ptr<Buff>& buff, bool ignoreTime);
    void UndoBuffEffects(const Buff& buff);
    void ReduceDebuffsTimeByHalf(const Buff& normalizer);
    void ChangeAttackSpeed(float& multiplier, float by);
    void SettleHealth();
    void UpdateBerserk();
    std::array<float*, 13> Multipliers();
    static void EnsureId(Buff& buff);

    Ref<PlayerPresenter> player;
    std::vector<std::shared_ptr<Buff>> activeBuffs;
    std::map<std::string, int> activeBuffsCount;
};

} // namespace game
