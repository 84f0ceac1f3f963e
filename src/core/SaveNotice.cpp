/*
 * Polls the store for trouble and shows one message at a time on a banner. While a message is up,
 * `Update` only counts it down; after that it asks in every frame until there is trouble again.
 */
#include "core/SaveNotice.h"

#include "engine/storage/Store.h"
#include "engine/ui/Text.h"

namespace game {

namespace {

constexpr float SHOWN_SECONDS = 8;

const char* MessageFor(Store::Trouble trouble) {
    switch (trouble) {
    case Store::Trouble::RestoredFromCopy:
        return "Your save was damaged. You go on from where you stood when you last started the game.";
    case Store::Trouble::Lost: return "Your save was damaged and could not be restored. A new game begins.";
    case Store::Trouble::CannotWrite:
        return "Progress cannot be saved at present: the storage is full or locked. You can play on.";
    }
    return "";
}

} // namespace

SaveNotice::SaveNotice(Object& banner, Text& message) : _banner(banner), _message(message) {}

void SaveNotice::Awake() {
    GetObject().KeepAcrossScenes();
    _banner->SetActive(false);
}

void SaveNotice::Update() {
    // In real time, so that scaled game time does not stretch the message's stay.
    _secondsLeft -= Time::RealDelta();
    if (_secondsLeft > 0) return;
    const auto trouble = Store::TakeTrouble();
    // Also hides the banner of a message that has run out.
    _banner->SetActive(trouble.has_value());
    if (!trouble) return;
    _message->SetText(MessageFor(*trouble));
    _secondsLeft = SHOWN_SECONDS;
}

} // namespace game
