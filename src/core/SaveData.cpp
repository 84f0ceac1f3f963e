/*
 * Thin forwarding to the key-value store: setting a value and calling `Store::Save` are separate
 * steps, so that a caller can set several values and pay for one save. Only a removal saves by
 * itself, and no save here reports failure.
 */
#include "core/SaveData.h"

#include "core/Game.h"
#include "engine/storage/Store.h"

namespace game {

void SaveData::SaveInt(std::string_view key, int value, bool saveImmediately) {
    Store::SetInt(key, value);
    if (saveImmediately) Store::Save();
}

void SaveData::SaveFloat(std::string_view key, float value, bool saveImmediately) {
    Store::SetFloat(key, value);
    if (saveImmediately) Store::Save();
}

void SaveData::SaveString(std::string_view key, std::string_view value, bool saveImmediately) {
    Store::SetString(key, value);
    if (saveImmediately) Store::Save();
}

float SaveData::LoadFloat(std::string_view key, float defaultValue) {
    return Store::GetFloat(key, defaultValue);
}

void SaveData::RemoveKey(std::string_view key) {
    if (!Store::HasKey(key)) return;
    Store::DeleteKey(key);
    Store::Save();
}

} // namespace game
