/*
 * Imitates an advertisement provider with a card inside the game, and keeps the state of each unit
 * in `_units`. `Initialize` enters units as empty, `Load` takes one through loading to loaded, and
 * `Show` plays the card for a loaded one and leaves it empty, so the next showing needs another
 * load. Both are tasks that run over several frames and report through the rewarded or the
 * interstitial notices.
 */
#include "ads/providers/LocalMediation.h"

#include "engine/Application.h"
#include "engine/ui/Controls.h"
#include "engine/ui/Text.h"

namespace game {

void LocalMediation::Initialize(const std::vector<std::string>& units) {
    // `emplace` leaves a unit that is already known in its present state.
    for (const std::string& unit : units) _units.emplace(unit, Unit{});
    AnnounceInitialized().Forget();
}

void LocalMediation::ShowDebugger() {
    _parts.debugger->SetActive(true);
}

void LocalMediation::Awake() {
    _parts.card->SetActive(false);
    _parts.close->OnClick.Subscribe(*this, [this] { _closeWanted = true; });
    _parts.debugger->SetActive(false);
    _parts.debuggerClose->OnClick.Subscribe(*this, [this] { _parts.debugger->SetActive(false); });
}

void LocalMediation::Update() {
    if (!_parts.debugger->ActiveSelf()) return;
    constexpr const char* STATES[] = {"empty", "loading", "loaded", "showing"};
    std::string report = _units.empty() ? "Not initialised" : "";
    for (const auto& [id, unit] : _units)
        report += fmt::format("{}  {}: {}\n", id, unit.Format, STATES[static_cast<int>(unit.Now)]);
    _parts.debuggerReport->SetText(report);
}

bool LocalMediation::IsReady(const std::string& unit) const {
    const auto found = _units.find(unit);
    return found != _units.end() && found->second.Now == State::Loaded && _behavior != Behavior::NoAds &&
           !_parts.card->ActiveSelf();
}

AdInfo LocalMediation::InfoOf(const std::string& unit) const {
    return {.NetworkName = "House", .AdUnitIdentifier = unit, .AdFormat = _units.at(unit).Format};
}

Task<> LocalMediation::AnnounceInitialized() {
    // The frame's wait lets a caller subscribe just after `Initialize` and still hear the event.
    co_await NextFrame();
    OnInitialized.Raise();
}

Task<> LocalMediation::Load(std::string unit, bool rewarded) {
    // Stays valid across the waits below: a `std::map` does not move its entries, and none is
    // erased.
    Unit& entry = _units[unit];
    if (entry.Now == State::Loading) co_return;
    entry = {State::Loading, rewarded ? "REWARDED" : "INTERSTITIAL"};
    co_await DelayRealtime(_settings.loadSeconds);
    while (_behavior == Behavior::NoAds) co_await NextFrame();

    // Read after the wait, so a behaviour set during loading decides the outcome.
    if (_behavior == Behavior::FailToLoad) {
        entry.Now = State::Empty;
        NoticesOf(rewarded).OnLoadFailed.Raise(unit, {"The advertisement could not be loaded."});
    } else {
        entry.Now = State::Loaded;
        NoticesOf(rewarded).OnLoaded.Raise(unit, InfoOf(unit));
    }
}

Task<> LocalMediation::Show(std::string unit, bool rewarded) {
    const bool canShow = IsReady(unit) && _behavior != Behavior::FailToDisplay;
    const AdNotices& notices = NoticesOf(rewarded);
    Unit& entry = _units[unit];
    if (!canShow) {
        // A failed display uses up a loaded advertisement, but a load under way keeps its state.
        if (entry.Now == State::Loaded) entry.Now = State::Empty;
        co_await NextFrame();
        notices.OnDisplayFailed.Raise(unit, {"The advertisement could not be displayed."}, InfoOf(unit));
        co_return;
    }

    entry.Now = State::Showing;
    const bool watched = co_await PlayCard(rewarded);
    // Emptied before the notices, so that a handler may start the next load at once without its
    // state being overwritten here.
    entry.Now = State::Empty;
    notices.OnRevenuePaid.Raise(unit, InfoOf(unit));
    if (rewarded && watched) notices.OnRewardReceived.Raise(unit, {"reward", 1}, InfoOf(unit));
    notices.OnHidden.Raise(unit, InfoOf(unit));
}

Task<bool> LocalMediation::PlayCard(bool rewarded) {
    const float seconds = rewarded ? _settings.rewardedSeconds : _settings.interstitialSeconds;
    // Drops a press left over from an earlier card.
    _closeWanted = false;
    _parts.card->SetActive(true);
    Application::Current().SetGamePaused(true);

    float left = seconds;
    while (left > 0 && !_closeWanted) {
        // With 3.2 of 5 seconds left, the text says 4 and the slider stands at 0.36 of its
        // maximum.
        _parts.countdown->SetText(fmt::format("{} in {}", rewarded ? "Reward" : "Back to the game", std::ceil(left)));
        _parts.progress->SetValue(_parts.progress->MaxValue() * (1 - left / seconds));
        co_await NextFrame();
        // Real time, because the game is paused meanwhile.
        left -= Time::RealDelta();
    }

    _parts.card->SetActive(false);
    Application::Current().SetGamePaused(false);
    co_return left <= 0;
}

} // namespace game
