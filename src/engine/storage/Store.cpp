/*
 * Holds saved progress in memory and writes it through a StoreBackend. Setters change the entries
 * and note the key in Changed; CommitStore later hands both to the backend and clears Changed once
 * the write succeeds. Save merely raises a flag that the next CommitStore consumes. While writing
 * fails, a retry time takes the place of that flag.
 */
#include "engine/storage/Store.h"

#include "engine/FrameSteps.h"
#include "engine/base/AppState.h"
#include "engine/base/Time.h"
#include "engine/scene/Scenes.h"
#include "engine/storage/StoreBackend.h"

#include <deque>

namespace engine {
namespace {

constexpr double RETRY_SECONDS = 2;

struct StoreState {
    // Stays null when the store is opened without a path; progress then lives in memory only.
    std::unique_ptr<StoreBackend> Backend;
    StoreEntries Entries;
    // Keys set or deleted since the last successful commit.
    StoreKeys Changed;
    std::deque<Store::Trouble> Untold;
    bool SaveAsked = false;
    bool SaveWasAsked = false;
    /// Set for as long as writing fails.
    std::optional<double> NextRetry;
};

StoreState& State() {
    return AppState<StoreState>();
}

template <class T>
const T* Find(std::string_view key) {
    const auto& entries = State().Entries;
    const auto found = entries.find(key);
    // Null for an absent key and for a value of another kind alike. The pointer leads into the
    // entries and is good until that key is set or deleted.
    return found == entries.end() ? nullptr : std::get_if<T>(&found->second);
}

template <class T>
void Set(std::string_view key, T value) {
    // An equal value of the same kind causes no write. The integer 1 replaced by the float 1 is a
    // change, and so is NaN every time, as it never equals itself.
    if (const T* old = Find<T>(key); old && *old == value) return;
    State().Entries.insert_or_assign(std::string(key), std::move(value));
    State().Changed.emplace(key);
}

void NoteFailedWrite() {
    auto& state = State();
    // Only the first failure in a row is reported; later ones just move the retry time.
    if (!state.NextRetry) {
        Log::Warning("Progress cannot be saved at present.");
        state.Untold.push_back(Store::Trouble::CannotWrite);
    }
    state.NextRetry = Time::RealNow() + RETRY_SECONDS;
}

} // namespace

namespace Store {

bool HasKey(std::string_view key) {
    return State().Entries.contains(key);
}

int GetInt(std::string_view key, int absent) {
    const int* value = Find<int>(key);
    return value ? *value : absent;
}

float GetFloat(std::string_view key, float absent) {
    const float* value = Find<float>(key);
    return value ? *value : absent;
}

std::string GetString(std::string_view key, std::string_view absent) {
    const std::string* value = Find<std::string>(key);
    return value ? *value : std::string(absent);
}

void SetInt(std::string_view key, int value) {
    Set(key, value);
}

void SetFloat(std::string_view key, float value) {
    Set(key, value);
}

void SetString(std::string_view key, std::string_view value) {
    Set(key, std::string(value));
}

void DeleteKey(std::string_view key) {
    if (State().Entries.erase(std::string(key)) > 0) State().Changed.emplace(key);
}

void DeleteAll() {
    // Keys returns a copy, so erasing entries does not disturb the loop.
    for (const auto& key : Keys()) DeleteKey(key);
}

void Save() {
    State().SaveAsked = true;
}

std::vector<std::string> Keys() {
    std::vector<std::string> keys;
    for (const auto& entry : State().Entries) keys.push_back(entry.first);
    return keys;
}

std::string Describe(std::string_view key) {
    if (const int* value = Find<int>(key)) return fmt::format("{}", *value);
    if (const float* value = Find<float>(key)) return fmt::format("{}", *value);
    return GetString(key);
}

std::optional<Trouble> TakeTrouble() {
    auto& untold = State().Untold;
    if (untold.empty()) return std::nullopt;
    const Trouble oldest = untold.front();
    untold.pop_front();
    return oldest;
}

} // namespace Store

void frame::OpenStore(const std::string& path) {
    auto& state = State();
    if (path.empty()) return;
    state.Backend = StoreBackend::Open(path);
    auto loaded = state.Backend->Load();
    state.Entries = std::move(loaded.Entries);
    if (loaded.Found == StoreBackend::Condition::RestoredFromCopy)
        state.Untold.push_back(Store::Trouble::RestoredFromCopy);
    if (loaded.Found == StoreBackend::Condition::Lost) state.Untold.push_back(Store::Trouble::Lost);
    if (loaded.Found == StoreBackend::Condition::Unwritable) NoteFailedWrite();
    // Reached only with a backend in place, which the callback relies on.
    Scenes::OnBetweenScenes().Subscribe([] { State().Backend->Tidy(); });
}

void frame::CommitStore(bool force) {
    auto& state = State();
    // The request is used up even if the write fails, because the keys stay in Changed and the
    // retry time brings them back.
    state.SaveWasAsked = std::exchange(state.SaveAsked, false);
    // After a failure at 10.0 s, requests are ignored and the first commit from 12.0 s on tries
    // again, asked or not.
    const bool due = state.NextRetry ? Time::RealNow() >= *state.NextRetry : state.SaveWasAsked;
    // Force overrides both the flag and the retry time, but with no changed keys there is still
    // nothing to write.
    if (!(due || force) || state.Changed.empty()) return;

    // Without a backend the changes count as written, so that Changed does not grow.
    if (!state.Backend || state.Backend->Write(state.Entries, state.Changed)) {
        state.Changed.clear();
        if (std::exchange(state.NextRetry, std::nullopt)) Log::Info("Progress is being saved again.");
        return;
    }
    NoteFailedWrite();
}

bool frame::WasSaveAsked() {
    return State().SaveWasAsked;
}

} // namespace engine
