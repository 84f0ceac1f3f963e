#pragma once

#include "engine/storage/StoreBackend.h"

#include <stdexcept>

struct sqlite3;
struct sqlite3_stmt;

namespace engine {

/// An open SQLite file with one table of keys. Each row carries a checksum, because SQLite itself does not notice a
/// flipped byte inside a value. Every operation may throw `Failure`.
class SaveDatabase {
public:
    struct Failure : std::runtime_error {
        Failure(const char* what, bool damaged) : std::runtime_error(what), Damaged(damaged) {}
        /// The file's content is at fault, and not the disk or the permissions.
        bool Damaged;
    };
    enum class Access {
        /// Sees all that was committed and leaves the file as it is.
        Inspect,
        /// Works where nothing can be written, but does not see the write-ahead log.
        Frozen,
        Write,
    };

    SaveDatabase(const std::string& path, Access access);

    /// True for a file in which nothing was ever created.
    bool IsBlank();
    StoreEntries Read();
    /// In one transaction. After a failure this object must be dropped.
    void Write(const StoreEntries& entries, const StoreKeys& changed);
    void ReplaceAll(const StoreEntries& entries);
    /// Moves the write-ahead log into the file.
    void Checkpoint();

private:
    struct Close {
        void operator()(sqlite3* connection) const;
        void operator()(sqlite3_stmt* statement) const;
    };
    using Statement = std::unique_ptr<sqlite3_stmt, Close>;

    int Check(int result) const;
    void Execute(const char* sql);
    Statement Prepare(const char* sql);
    bool NextRow(const Statement& statement);
    void Put(const std::string& key, const StoreValue& value);
    void Erase(const std::string& key);

    std::unique_ptr<sqlite3, Close> _connection;
    Statement _put;
    Statement _erase;
};

} // namespace engine
