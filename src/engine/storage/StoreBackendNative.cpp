#include "engine/base/Log.h"
#include "engine/storage/SaveDatabase.h"
#include "engine/storage/StoreBackend.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <filesystem>
#include <optional>

namespace engine {
namespace {

namespace fs = std::filesystem;
using Access = SaveDatabase::Access;

/// A claim on a save that ends with the process, however that ends.
class SaveLock {
public:
    enum class Outcome { Held, HeldByAnother, Unavailable };

    SaveLock() = default;
    SaveLock(const SaveLock&) = delete;
    SaveLock& operator=(const SaveLock&) = delete;
    ~SaveLock() {
        if (_file >= 0) close(_file);
    }

    Outcome Take(const std::string& path) {
        if (_file < 0) _file = open(path.c_str(), O_RDONLY | O_CREAT | O_CLOEXEC, 0644);
        if (_file < 0) return Outcome::Unavailable;
        // A file system that has no locks is no reason not to save.
        return flock(_file, LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK ? Outcome::HeldByAnother : Outcome::Held;
    }

private:
    int _file = -1;
};

/// Never leaves half a file under the name `to`.
bool CopyWhole(const std::string& from, const std::string& to) {
    std::error_code failure;
    const std::string part = to + ".part";
    fs::copy_file(from, part, fs::copy_options::overwrite_existing, failure);
    if (!failure) fs::rename(part, to, failure);
    return !failure;
}

bool Exists(const std::string& path) {
    std::error_code unreachable;
    return fs::exists(path, unreachable);
}

/// The save as a file. Beside it lie a copy from the last good start, and any damaged saves that were set aside.
class FileBackend final : public StoreBackend {
public:
    explicit FileBackend(std::string path) : _path(std::move(path)), _copyPath(_path + ".copy") {
        if (std::error_code unreachable; Exists(_path) && !fs::is_regular_file(_path, unreachable))
            throw std::runtime_error(fmt::format("the save {} is not a file", _path));
        if (Lock() == SaveLock::Outcome::HeldByAnother)
            throw std::runtime_error(fmt::format("the game is already running on the save {}", _path));
    }

    Loaded Load() override {
        Loaded loaded;
        try {
            loaded.Entries = ReadSave();
        } catch (const SaveDatabase::Failure& failure) {
            if (!failure.Damaged)
                throw std::runtime_error(fmt::format("the save {} cannot be read: {}", _path, failure.what()));
            Log::Warning("The save {} is damaged: {}.", _path, failure.what());
            _damaged = true;
            loaded.Entries = ReadCopy();
            _hasCopy = !loaded.Entries.empty();
            loaded.Found = _hasCopy ? Condition::RestoredFromCopy : Condition::Lost;
        }
        if (Connect(loaded.Entries) && Attempt([&] { _database->Checkpoint(); })) CopyWhole(_path, _copyPath);
        return loaded;
    }

    bool Write(const StoreEntries& entries, const StoreKeys& changed) override {
        return _database ? Attempt([&] { _database->Write(entries, changed); }) : Connect(entries);
    }

    void Tidy() override {
        if (_database) Attempt([&] { _database->Checkpoint(); });
    }

private:
    SaveLock::Outcome Lock() {
        std::error_code readOnly;
        fs::create_directories(fs::path(_path).parent_path(), readOnly);
        return _lock.Take(_path + ".lock");
    }

    StoreEntries ReadSave() const {
        if (!Exists(_path)) return {};
        const auto read = [&](Access access) {
            SaveDatabase database(_path, access);
            // A first start that was killed leaves a blank file, but no copy.
            return database.IsBlank() && !Exists(_copyPath) ? StoreEntries() : database.Read();
        };
        try {
            return read(Access::Inspect);
        } catch (const SaveDatabase::Failure& failure) {
            if (failure.Damaged) throw;
            return read(Access::Frozen);
        }
    }

    StoreEntries ReadCopy() const {
        try {
            return SaveDatabase(_copyPath, Access::Frozen).Read();
        } catch (const SaveDatabase::Failure&) {
            return {};
        }
    }

    /// The save's name always stands for the damaged file or for the copy: a missing save would be a new game.
    bool SetAside() {
        std::string aside;
        for (int number = 1; aside.empty() || Exists(aside); ++number)
            aside = fmt::format("{}.damaged-{}", _path, number);
        if (!CopyWhole(_path, aside)) return false;
        std::error_code failure;
        if (Exists(_path + "-wal")) fs::rename(_path + "-wal", aside + "-wal", failure);
        if (failure || !(_hasCopy ? CopyWhole(_copyPath, _path) : fs::remove(_path, failure))) return false;
        Log::Warning("The damaged save is kept as {}.", aside);
        _damaged = false;
        return true;
    }

    /// Opens the file for writing and makes it hold `entries`, whatever was missed while it was closed.
    bool Connect(const StoreEntries& entries) {
        if (Lock() != SaveLock::Outcome::Held || (_damaged && !SetAside())) return false;
        return Attempt([&] {
            _database.emplace(_path, Access::Write);
            _database->ReplaceAll(entries);
        });
    }

    template <class Operation>
    bool Attempt(Operation operation) {
        try {
            operation();
            return true;
        } catch (const SaveDatabase::Failure& failure) {
            _database.reset();
            _damaged = failure.Damaged;
            return false;
        }
    }

    std::string _path;
    std::string _copyPath;
    SaveLock _lock;
    std::optional<SaveDatabase> _database;
    bool _damaged = false;
    bool _hasCopy = false;
};

} // namespace

std::unique_ptr<StoreBackend> StoreBackend::Open(const std::string& path) {
    return std::make_unique<FileBackend>(path);
}

} // namespace engine
