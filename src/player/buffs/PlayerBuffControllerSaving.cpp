#include "core/SaveData.h"
#include "core/SaveKeys.h"
#include "engine/base/Random.h"
#include "engine/storage/Store.h"
#include "player/buffs/PlayerBuffController.h"

namespace game {

namespace {

constexpr char ID_SEPARATOR = '|';

void SaveIds(const std::vector<std::string>& ids) {
    std::string list;
    for (const auto& id : ids) {
        if (&id != &ids.front()) list += ID_SEPARATOR;
        list += id;
    }
    SaveData::SaveString(SaveKeys::SAVED_BUFF_IDS, list, true);
}

// The key is made of the value, so loading never changes a multiplier: they come back with the buffs that made them.
std::string MultiplierKey(float value) {
    return fmt::format("{}{}", value, SaveKeys::SAVED_MULTIPLIER);
}

/// Every entry of the list, empty ones included, so that taking one out leaves the others as they stood.
std::vector<std::string> ListedIds() {
    std::vector<std::string> ids(1);
    for (const char letter : Store::GetString(SaveKeys::SAVED_BUFF_IDS)) {
        if (letter == ID_SEPARATOR)
            ids.emplace_back();
        else
            ids.back() += letter;
    }
    return ids;
}

std::string NewGuid() {
    std::string guid = "xxxxxxxx-xxxx-4xxx-8xxx-xxxxxxxxxxxx";
    for (char& digit : guid)
        if (digit == 'x') digit = "0123456789abcdef"[int(Random::Cosmetic(0, 16)) % 16];
    return guid;
}

} // namespace

void PlayerBuffController::EnsureId(Buff& buff) {
    if (!buff.UniqueId.empty()) return;
    // A run with the same seed draws the same ids as the one that saved.
    do buff.UniqueId = NewGuid();
    while (Store::HasKey(RecordKey(buff.UniqueId)));
}

std::vector<std::string> PlayerBuffController::SavedIds() {
    auto ids = ListedIds();
    std::erase(ids, "");
    return ids;
}

void PlayerBuffController::SaveBuff(Buff& buff) {
    EnsureId(buff);
    SaveData::SaveString(RecordKey(buff.UniqueId), buff.ToJson(), true);
    if (auto ids = SavedIds(); std::find(ids.begin(), ids.end(), buff.UniqueId) == ids.end()) {
        ids.push_back(buff.UniqueId);
        SaveIds(ids);
    }
    SaveMultipliers();
}

void PlayerBuffController::RemoveSavedBuff(const Buff& buff) {
    if (!Store::HasKey(RecordKey(buff.UniqueId))) {
        Log::Warning("Buff {} (ID: {}) not found for removal", buff.Name, buff.UniqueId);
        return;
    }
    SaveData::RemoveKey(RecordKey(buff.UniqueId));
    auto ids = ListedIds();
    std::erase(ids, buff.UniqueId);
    SaveIds(ids);
    SaveMultipliers();
}

void PlayerBuffController::SaveAllActiveBuffs() {
    for (const auto& buff : activeBuffs) SaveBuff(*buff);
    SaveMultipliers();
}

void PlayerBuffController::SaveMultipliers() {
    for (const float* multiplier : Multipliers()) SaveData::SaveFloat(MultiplierKey(*multiplier), *multiplier, true);
}

void PlayerBuffController::LoadMultipliers() {
    for (float* multiplier : Multipliers()) *multiplier = SaveData::LoadFloat(MultiplierKey(*multiplier), 1);
}

} // namespace game
