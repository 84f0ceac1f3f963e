/*
 * Closes the running game before writing new save keys and starting again; also starts empty
 * scenes and plays scripts.
 */
#include "support/GameTest.h"

#include "playtest/Script.h"

namespace game {

void GameTest::StartGame(const StoreEntries& keys) {
    Close();
    for (const auto& [key, value] : keys) SetKey(key, value);
    StartInGame();
}

void GameTest::StartEmpty() {
    StartIn([](Container&) {});
}

void GameTest::Play(std::string_view script) {
    playtest::PlayScript(*this, script, "script");
}

} // namespace game
