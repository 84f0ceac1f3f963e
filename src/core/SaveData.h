#pragma once

#include <string_view>

/// Writes progress to the store. What is written with every shot or hit passes false for `saveImmediately`, and reaches
/// the disk with the next write that passes true.
namespace game::SaveData {

void SaveInt(std::string_view key, int value, bool saveImmediately);
void SaveFloat(std::string_view key, float value, bool saveImmediately);
void SaveString(std::string_view key, std::string_view value, bool saveImmediately);
float LoadFloat(std::string_view key, float defaultValue);
/// Saves only if there was such a key.
void RemoveKey(std::string_view key);

} // namespace game::SaveData
