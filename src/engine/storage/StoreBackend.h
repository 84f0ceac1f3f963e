#pragma once

#include <map>
#include <memory>
#include <set>
#include <string>
#include <variant>

namespace engine {

using StoreValue = std::variant<int, float, std::string>;
using StoreEntries = std::map<std::string, StoreValue, std::less<>>;
using StoreKeys = std::set<std::string, std::less<>>;

/// Where the store keeps its keys between runs. Not for the game.
class StoreBackend {
public:
    enum class Condition { Sound, RestoredFromCopy, Lost, Unwritable };
    struct Loaded {
        StoreEntries Entries;
        Condition Found = Condition::Sound;
    };

    /// The platform's own. Throws a `std::runtime_error` when the game must not run on this save.
    static std::unique_ptr<StoreBackend> Open(const std::string& path);
    virtual ~StoreBackend() = default;

    /// Called once, before anything is written.
    virtual Loaded Load() = 0;
    /// Brings the changed keys to what they are in `entries`, which lacks the deleted ones: all of them, or none and
    /// false.
    virtual bool Write(const StoreEntries& entries, const StoreKeys& changed) = 0;
    /// Slow housekeeping, at a moment when nobody sees a frame drop.
    virtual void Tidy() {}
};

} // namespace engine
