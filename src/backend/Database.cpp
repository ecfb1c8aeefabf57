/*
 * Wraps one SQLite connection that all threads share: Run holds the mutex from preparing a
 * statement to its last row, and Transaction holds it from BEGIN to COMMIT, so no other thread's
 * statement slips into the transaction. The mutex is recursive because the work calls Run itself.
 * A failed statement is thrown as an exception, which is what makes Transaction roll back.
 */
#include "backend/Database.h"

#include <sqlite3.h>

#include "engine/core/Errors.h"
#include "engine/core/Log.h"

namespace qs {
namespace {

// Runs at each opening, hence IF NOT EXISTS; foreign_keys must be set every time, since SQLite
// keeps it per connection.
constexpr const char* schema = R"(
    PRAGMA journal_mode = WAL;
    PRAGMA synchronous = NORMAL;
    PRAGMA foreign_keys = ON;
    CREATE TABLE IF NOT EXISTS accounts (
        id TEXT PRIMARY KEY, device_hash TEXT UNIQUE, email TEXT UNIQUE COLLATE NOCASE, password_hash TEXT,
        display_name TEXT UNIQUE COLLATE NOCASE);
    CREATE TABLE IF NOT EXISTS player_data (
        account TEXT NOT NULL REFERENCES accounts, key TEXT NOT NULL, value TEXT NOT NULL,
        PRIMARY KEY (account, key));
    CREATE TABLE IF NOT EXISTS title_data (key TEXT PRIMARY KEY, value TEXT NOT NULL);
    CREATE TABLE IF NOT EXISTS title_defaults (key TEXT PRIMARY KEY, value TEXT NOT NULL);
    CREATE TABLE IF NOT EXISTS title_changes (id TEXT PRIMARY KEY);
    CREATE TABLE IF NOT EXISTS statistics (
        account TEXT NOT NULL REFERENCES accounts, key TEXT NOT NULL, value INTEGER NOT NULL,
        PRIMARY KEY (account, key));
    CREATE INDEX IF NOT EXISTS statistics_by_value ON statistics (key, value DESC);
    CREATE TABLE IF NOT EXISTS logins (
        time TEXT DEFAULT CURRENT_TIMESTAMP, account TEXT NOT NULL, name TEXT, player_count INTEGER);
    CREATE TABLE IF NOT EXISTS analytics (
        time TEXT DEFAULT CURRENT_TIMESTAMP, account TEXT NOT NULL, event TEXT NOT NULL, key TEXT, value);
    CREATE TABLE IF NOT EXISTS photos (
        id INTEGER PRIMARY KEY, time TEXT DEFAULT CURRENT_TIMESTAMP, key TEXT NOT NULL, jpeg BLOB NOT NULL);
)";

struct Binder {
    sqlite3_stmt* statement;
    int index;

    int operator()(std::int64_t value) const { return sqlite3_bind_int64(statement, index, value); }
    int operator()(double value) const { return sqlite3_bind_double(statement, index, value); }
    int operator()(std::string_view text) const {
        // A null pointer would bind NULL, which the NOT NULL columns refuse, so an empty view gets
        // a real empty string. The nullptr destructor means that SQLite makes no copy: the
        // caller's text must live until Run has finished stepping.
        return sqlite3_bind_text(statement, index, text.empty() ? "" : text.data(), int(text.size()),
                                 nullptr);
    }
    int operator()(Database::Blob blob) const {
        return sqlite3_bind_blob(statement, index, blob.bytes.data(), int(blob.bytes.size()), nullptr);
    }
};

}  // namespace

Database::Database(const std::filesystem::path& path) {
    std::filesystem::create_directories(path.parent_path());
    constexpr int patienceMs = 5000;  // The command line may be writing beside the service.
    const bool opened = sqlite3_open(path.c_str(), &connection_) == SQLITE_OK &&
                        sqlite3_busy_timeout(connection_, patienceMs) == SQLITE_OK &&
                        sqlite3_exec(connection_, schema, nullptr, nullptr, nullptr) == SQLITE_OK;
    if (opened) return;
    // The message belongs to the connection, so it is copied before closing. Closing is needed
    // here because the destructor does not run when the constructor throws.
    const std::string reason = sqlite3_errmsg(connection_);
    sqlite3_close(connection_);
    throw StartupError(Format("Cannot open the database {}: {}.", path.string(), reason));
}

Database::~Database() { sqlite3_close(connection_); }

std::vector<Database::Row> Database::Run(const char* statement, const Parameters& parameters) {
    const std::scoped_lock lock(mutex_);
    sqlite3_stmt* prepared = nullptr;
    Check(sqlite3_prepare_v2(connection_, statement, -1, &prepared, nullptr));
    // Declared after the lock, so the statement is finalised before the mutex is released, also on
    // a throw.
    const std::unique_ptr<sqlite3_stmt, decltype(&sqlite3_finalize)> finaliser(prepared, sqlite3_finalize);
    int index = 0;
    for (const auto& parameter : parameters) Check(std::visit(Binder{prepared, ++index}, parameter));

    std::vector<Row> rows;
    int result = SQLITE_OK;
    while ((result = sqlite3_step(prepared)) == SQLITE_ROW) {
        Row& row = rows.emplace_back();
        for (int column = 0; column < sqlite3_column_count(prepared); ++column) {
            // SQLite gives a null pointer for NULL and for an empty blob; numbers arrive as their
            // text, such as "42".
            const auto* bytes = static_cast<const char*>(sqlite3_column_blob(prepared, column));
            row.emplace_back(bytes ? bytes : "", sqlite3_column_bytes(prepared, column));
        }
    }
    Check(result);
    return rows;
}

// No row gives an empty optional, whereas a NULL cell gives an empty string.
std::optional<std::string> Database::Value(const char* statement, const Parameters& parameters) {
    std::vector<Row> rows = Run(statement, parameters);
    if (rows.empty()) return {};
    return std::move(rows[0][0]);
}

void Database::Transaction(const std::function<void()>& work) {
    const std::scoped_lock lock(mutex_);
    // IMMEDIATE takes the write lock at the start, so another process cannot write between the
    // reads and writes of the work. Transactions do not nest: a second BEGIN fails.
    Run("BEGIN IMMEDIATE");
    try {
        work();
        Run("COMMIT");
    } catch (...) {
        // Called directly rather than through Run, so that a failing rollback cannot throw and
        // hide the first error.
        sqlite3_exec(connection_, "ROLLBACK", nullptr, nullptr, nullptr);
        throw;
    }
}

void Database::Check(int result) const {
    if (result != SQLITE_OK && result != SQLITE_DONE) throw std::runtime_error(sqlite3_errmsg(connection_));
}

}  // namespace qs
