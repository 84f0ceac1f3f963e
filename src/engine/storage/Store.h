#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

/// Saved progress: keys that each hold an integer, a float or a string. A change is seen by every reader at once. A key
/// that is absent, or holds another kind, reads as the default.
namespace engine::Store {

bool HasKey(std::string_view key);
int GetInt(std::string_view key, int absent = 0);
float GetFloat(std::string_view key, float absent = 0);
std::string GetString(std::string_view key, std::string_view absent = "");

void SetInt(std::string_view key, int value);
void SetFloat(std::string_view key, float value);
void SetString(std::string_view key, std::string_view value);
void DeleteKey(std::string_view key);
void DeleteAll();

/// Has all changes written at the end of this frame, in one transaction.
void Save();

/// Sorted.
std::vector<std::string> Keys();
/// The value as text, whatever its kind; empty for an absent key.
std::string Describe(std::string_view key);

enum class Trouble {
    /// The save was damaged and is set aside; this is the progress as it stood at the last good start.
    RestoredFromCopy,
    /// The same, but there was no copy to fall back on.
    Lost,
    /// Progress is kept in memory until writing works again.
    CannotWrite,
};
/// The oldest thing that the player has not been told yet.
std::optional<Trouble> TakeTrouble();

} // namespace engine::Store
