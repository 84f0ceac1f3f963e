/*
 * Keeps the store's entries as rows of one SQLite table, with a checksum computed on writing and
 * compared on reading. The constructor opens the file, and only with write access creates the
 * table and prepares the two statements that Put and Erase use again and again. SQLite result
 * codes go through Check for opening, executing, preparing and stepping, which turns errors into a
 * Failure that says whether the content is at fault.
 */
#include "engine/storage/SaveDatabase.h"

#include <fmt/core.h>
#include <sqlite3.h>

#include <cmath>
#include <cstdint>
#include <fstream>

namespace engine {
namespace {

// A running timer saves in every frame, so commits must not wait for the disk, and the checkpoints that do are left to
// scene loads unless the log reaches 20 MB.
constexpr const char* SET_UP = R"(
    PRAGMA page_size = 1024;
    PRAGMA journal_mode = WAL;
    PRAGMA synchronous = NORMAL;
    PRAGMA wal_autocheckpoint = 20000;
    CREATE TABLE IF NOT EXISTS progress (key TEXT PRIMARY KEY, value, checksum INTEGER) WITHOUT ROWID;
)";

// Escapes every byte, so that a "?", "#" or "%" in the path is not taken for URI syntax: "a?b"
// becomes "file:%61%3f%62".
std::string Uri(const std::string& path) {
    std::string uri = "file:";
    for (const unsigned char c : path) uri += fmt::format("%{:02x}", c);
    return uri;
}

/// SQLite would read such a file without complaint, and then never write to it.
bool HasUnknownWriteVersion(const std::string& path) {
    constexpr int WRITE_VERSION_AT = 18, NEWEST = 2;
    // A missing or shorter file gives end-of-file, which is -1, and so passes as a new one.
    return std::ifstream(path, std::ios::binary).ignore(WRITE_VERSION_AT).get() > NEWEST;
}

/// FNV-1a.
std::int64_t Checksum(const std::string& key, const StoreValue& value) {
    // The kind is part of the text, so that the integer 1 and the string "1" under key k differ:
    // "k\n0\n1" against "k\n2\n1".
    std::string text = fmt::format("{}\n{}\n", key, value.index());
    if (const auto* whole = std::get_if<int>(&value)) text += std::to_string(*whole);
    // NaN adds no text, since it comes back from SQLite as NULL and its sign and payload are lost.
    if (const auto* real = std::get_if<float>(&value); real && !std::isnan(*real)) text += fmt::format("{}", *real);
    if (const auto* string = std::get_if<std::string>(&value)) text += *string;
    std::uint32_t hash = 2166136261;
    for (const unsigned char c : text) hash = (hash ^ c) * 16777619;
    return hash;
}

std::string TextIn(sqlite3_stmt* row, int column) {
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(row, column));
    // The length comes from SQLite, so a zero byte inside the text does not cut it short.
    return text ? std::string(text, sqlite3_column_bytes(row, column)) : "";
}

StoreValue ValueIn(sqlite3_stmt* row, int column) {
    // The value column has no declared type, so SQLite keeps the kind that Put bound: the float 1
    // does not come back as an integer.
    switch (sqlite3_column_type(row, column)) {
    case SQLITE_INTEGER: return sqlite3_column_int(row, column);
    case SQLITE_FLOAT: return float(sqlite3_column_double(row, column));
    case SQLITE_NULL: return NAN; // as SQLite keeps it
    default: return TextIn(row, column);
    }
}

void BindText(sqlite3_stmt* statement, int index, const std::string& text) {
    // SQLITE_STATIC means that SQLite keeps the pointer and makes no copy. The text must live
    // until the statement has been stepped, which Put and Erase do before they return.
    sqlite3_bind_text(statement, index, text.data(), int(text.size()), SQLITE_STATIC);
}

} // namespace

// The statements are declared after the connection and thus finalized before it; sqlite3_close
// refuses to close while any are left.
void SaveDatabase::Close::operator()(sqlite3* connection) const {
    sqlite3_close(connection);
}

void SaveDatabase::Close::operator()(sqlite3_stmt* statement) const {
    sqlite3_finalize(statement);
}

SaveDatabase::SaveDatabase(const std::string& path, Access access) {
    if (HasUnknownWriteVersion(path)) throw Failure("its header is broken", true);
    const std::string uri = Uri(path) + (access == Access::Frozen ? "?immutable=1" : "");
    const int mode = access == Access::Frozen ? SQLITE_OPEN_READONLY : SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE;
    sqlite3* connection = nullptr;
    const int opened = sqlite3_open_v2(uri.c_str(), &connection, mode | SQLITE_OPEN_URI, nullptr);
    // Owned before the check, because SQLite usually hands out a connection even when opening
    // fails, and that too must be closed.
    _connection.reset(connection);
    Check(opened);
    // A reader must not fold the log into the file when it closes; a writer may.
    sqlite3_db_config(connection, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, int(access != Access::Write), nullptr);
    // Set before the first access to the log, so that SQLite needs no shared-memory file beside
    // the save.
    Execute("PRAGMA locking_mode = EXCLUSIVE");
    if (access != Access::Write) return;
    // The table must exist before the statements below can be prepared.
    Execute(SET_UP);
    _put = Prepare("INSERT OR REPLACE INTO progress VALUES (?, ?, ?)");
    _erase = Prepare("DELETE FROM progress WHERE key = ?");
}

bool SaveDatabase::IsBlank() {
    return !NextRow(Prepare("SELECT 1 FROM sqlite_schema"));
}

StoreEntries SaveDatabase::Read() {
    // Stops at the first problem. A sound file gives the single row "ok".
    const auto verdict = Prepare("PRAGMA integrity_check(1)");
    if (!NextRow(verdict) || TextIn(verdict.get(), 0) != "ok") throw Failure("its structure is broken", true);

    StoreEntries entries;
    const auto rows = Prepare("SELECT key, value, checksum FROM progress");
    while (NextRow(rows)) {
        std::string key = TextIn(rows.get(), 0);
        StoreValue value = ValueIn(rows.get(), 1);
        if (Checksum(key, value) != sqlite3_column_int64(rows.get(), 2)) throw Failure("a checksum is wrong", true);
        entries.emplace(std::move(key), std::move(value));
    }
    return entries;
}

void SaveDatabase::Write(const StoreEntries& entries, const StoreKeys& changed) {
    // If a step throws before COMMIT, the transaction stays open, and closing the connection rolls
    // it back.
    Execute("BEGIN");
    for (const auto& key : changed) {
        // A changed key that is not among the entries was deleted.
        if (const auto found = entries.find(key); found != entries.end())
            Put(key, found->second);
        else
            Erase(key);
    }
    Execute("COMMIT");
}

void SaveDatabase::ReplaceAll(const StoreEntries& entries) {
    // Deleting and refilling share a transaction, so a failure on the way leaves the old rows in
    // place.
    Execute("BEGIN; DELETE FROM progress");
    for (const auto& [key, value] : entries) Put(key, value);
    Execute("COMMIT");
}

void SaveDatabase::Checkpoint() {
    // TRUNCATE also empties the log, after which the main file alone holds everything and can be
    // copied by itself.
    Check(sqlite3_wal_checkpoint_v2(_connection.get(), nullptr, SQLITE_CHECKPOINT_TRUNCATE, nullptr, nullptr));
}

void SaveDatabase::Put(const std::string& key, const StoreValue& value) {
    // A statement that has been stepped takes no new bindings until it is reset.
    sqlite3_reset(_put.get());
    BindText(_put.get(), 1, key);
    if (const auto* whole = std::get_if<int>(&value)) sqlite3_bind_int(_put.get(), 2, *whole);
    if (const auto* real = std::get_if<float>(&value)) sqlite3_bind_double(_put.get(), 2, *real);
    if (const auto* string = std::get_if<std::string>(&value)) BindText(_put.get(), 2, *string);
    sqlite3_bind_int64(_put.get(), 3, Checksum(key, value));
    NextRow(_put);
}

void SaveDatabase::Erase(const std::string& key) {
    sqlite3_reset(_erase.get());
    BindText(_erase.get(), 1, key);
    NextRow(_erase);
}

int SaveDatabase::Check(int result) const {
    if (result == SQLITE_OK || result == SQLITE_ROW || result == SQLITE_DONE) return result;
    // Our statements are fixed, so a plain error means that the table is not what it was.
    const bool damaged = result == SQLITE_CORRUPT || result == SQLITE_NOTADB || result == SQLITE_ERROR;
    throw Failure(sqlite3_errstr(result), damaged);
}

void SaveDatabase::Execute(const char* sql) {
    Check(sqlite3_exec(_connection.get(), sql, nullptr, nullptr, nullptr));
}

SaveDatabase::Statement SaveDatabase::Prepare(const char* sql) {
    sqlite3_stmt* statement = nullptr;
    Check(sqlite3_prepare_v2(_connection.get(), sql, -1, &statement, nullptr));
    return Statement(statement);
}

bool SaveDatabase::NextRow(const Statement& statement) {
    // False means that the statement has finished; an error throws instead.
    return Check(sqlite3_step(statement.get())) == SQLITE_ROW;
}

} // namespace engine
