/*
 * Restores the player over several frames: fresh stats and saved health first, then the
 * multipliers, then the saved buffs one by one, and last the health that had no room before the
 * buffs were back. The order matters, since buffs change both the maximum health and the
 * multipliers that were loaded before them. A saved buff that cannot be read is passed over
 * without stopping the rest.
 */
#include "player/buffs/PlayerRespawnSettings.h"

#include "core/BackgroundMusic.h"
#include "core/SaveKeys.h"
#include "engine/base/Data.h"
#include "engine/scene/Container.h"
#include "engine/storage/Store.h"
#include "player/buffs/PlayerBuffController.h"
#include "player/hud/PlayerStatsView.h"
#include "player/vitals/PlayerModel.h"
#include "player/vitals/PlayerPresenter.h"

#include <limits>

namespace game {

void PlayerRespawnSettings::Inject(Container& container) {
    player = container.Resolve<PlayerPresenter>();
}

Task<> PlayerRespawnSettings::Restore() {
    Time::SetScale(1);
    auto& model = *player->Model;
    model.RefreshStats();
    player->View->UpdateHealthBar(model.Stats->CurrentHealth, model.Stats->MaxHealth);
    player->SetZombieContacts(true);
    // The saved health, or a full one when none is saved, may lie above the plain maximum, raised by buffs that only
    // come back below. What the plain maximum cuts off now is given back once they are in again.
    float owed = std::numeric_limits<float>::infinity();
    if (Store::HasKey(SaveKeys::PLAYER_HEALTH)) {
        const int saved = Store::GetInt(SaveKeys::PLAYER_HEALTH);
        model.SetHealth(saved);
        owed = float(saved);
    }
    // With 130 saved and a plain maximum of 100, the cut is 30. With nothing saved it is infinite,
    // which asks Heal for more than any maximum.
    const float cut = owed - model.Stats->CurrentHealth;

    co_await LoadMultipliersAsync();
    co_await LoadBuffs();
    const auto& stats = *model.Stats;
    // The buffs took several frames to load, so the player may have died or been filled up
    // meanwhile; neither case is healed.
    if (cut > 0 && stats.CurrentHealth < stats.MaxHealth && !model.Died) model.Heal(cut);
    if (const auto music = BackgroundMusic::Instance()) music->PlayMusic(MusicType::Shop);
}

Task<> PlayerRespawnSettings::LoadMultipliersAsync() {
    playerBuffController->LoadMultipliers();
    co_await NextFrame();
}

// Reads the whole list before adding the first buff, so changes to the saved ids during the loop
// do not disturb it.
Task<> PlayerRespawnSettings::LoadBuffs() {
    std::vector<Buff> buffs = LoadAllBuffs();
    for (Buff& buff : buffs) {
        // A record with no time left starts over: 0 remaining of an EffectTime of 30 becomes 30.
        if (buff.RemainingTime <= 0) buff.RemainingTime = buff.EffectTime;
        playerBuffController->AddBuff(std::make_shared<Buff>(buff));
        co_await NextFrame();
    }
}

std::vector<Buff> PlayerRespawnSettings::LoadAllBuffs() {
    std::vector<Buff> buffs;
    for (const auto& id : PlayerBuffController::SavedIds()) {
        const std::string key = PlayerBuffController::RecordKey(id);
        const std::string record = Store::GetString(key);
        // An id may be listed without a record behind it; it is skipped without a warning.
        if (record.empty()) continue;
        try {
            buffs.push_back(Buff::FromJson(record, key));
        } catch (const DataError& error) {
            Log::Warning("A saved buff cannot be read and is skipped: {}", error.what());
        }
    }
    return buffs;
}

} // namespace game
