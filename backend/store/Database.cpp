/*
 * Keeps text documents in a single SQLite table, addressed by kind and key. Every statement goes
 * through Run, which prepares, binds, steps and turns any failure into an exception. The
 * constructor checks the file before it changes settings or creates the table. Transaction wraps
 * the calls made during its life in a savepoint on the same connection.
 */
#include "backend/store/Database.h"

#include "base/Guard.h"

#include <fmt/core.h>
#include <sqlite3.h>

namespace backend {

Database::Database(const std::filesystem::path& file) : m_file(file), m_connection(nullptr, &sqlite3_close) {
    std::filesystem::create_directories(file.parent_path());
    sqlite3* connection = nullptr;
    sqlite3_open(file.c_str(), &connection);
    // Ownership is taken before the first statement runs, so a throw further down still closes the
    // connection.
    m_connection.reset(connection);
    // A lock held by another connection is waited for up to five seconds before a statement fails.
    sqlite3_busy_timeout(connection, 5000);

    if (Run("PRAGMA quick_check") != std::vector<std::string>{"ok"})
        throw std::runtime_error(
            fmt::format("the database {} is damaged; move it away to start afresh", file.string()));
    // With a write-ahead log, a commit survives the death of the process without waiting for the disk.
    Run("PRAGMA journal_mode = WAL");
    // In this mode the log is not synced at each commit: a power cut may lose the latest commits
    // but does not corrupt the file.
    Run("PRAGMA synchronous = NORMAL");
    Run("CREATE TABLE IF NOT EXISTS documents (kind TEXT NOT NULL, key TEXT NOT NULL, body TEXT NOT NULL, "
        "PRIMARY KEY (kind, key))");
}

std::vector<std::string> Database::Run(const char* sql, std::initializer_list<std::string_view> parameters) {
    sqlite3_stmt* statement = nullptr;
    int status = sqlite3_prepare_v2(m_connection.get(), sql, -1, &statement, nullptr);
    // Finalizes on the throwing path too; a null statement from a failed prepare is harmless here.
    const std::unique_ptr<sqlite3_stmt, int (*)(sqlite3_stmt*)> finalizer(statement, &sqlite3_finalize);

    std::vector<std::string> rows;
    if (status == SQLITE_OK) {
        int index = 0;
        // Parameters count from 1. An empty view may hold a null pointer, which SQLite would bind
        // as NULL and the NOT NULL columns would refuse. SQLITE_STATIC means no copy is made, so
        // the texts must outlive the stepping.
        for (const std::string_view text : parameters)
            sqlite3_bind_text64(statement, ++index, text.empty() ? "" : text.data(), text.size(), SQLITE_STATIC,
                                SQLITE_UTF8);
        while ((status = sqlite3_step(statement)) == SQLITE_ROW) {
            const auto* text = static_cast<const char*>(sqlite3_column_blob(statement, 0));
            rows.emplace_back(text, text + sqlite3_column_bytes(statement, 0));
        }
    }
    if (status != SQLITE_DONE)
        throw std::runtime_error(
            fmt::format("cannot use the database {}: {}", m_file.string(), sqlite3_errmsg(m_connection.get())));
    return rows;
}

std::optional<std::string> Database::Read(std::string_view kind, std::string_view key) {
    std::vector<std::string> rows = Run("SELECT body FROM documents WHERE kind = ? AND key = ?", {kind, key});
    return rows.empty() ? std::nullopt : std::optional(std::move(rows.front()));
}

void Database::Write(std::string_view kind, std::string_view key, std::string_view text) {
    // Updating in place keeps the rowid, so a rewritten document keeps its position in ReadAll.
    Run("INSERT INTO documents VALUES (?, ?, ?) ON CONFLICT DO UPDATE SET body = excluded.body", {kind, key, text});
}

std::vector<std::string> Database::ReadAll(std::string_view kind) {
    return Run("SELECT body FROM documents WHERE kind = ? ORDER BY rowid", {kind});
}

void Database::Erase(std::string_view kind, std::string_view key) {
    Run("DELETE FROM documents WHERE kind = ? AND key = ?", {kind, key});
}

void Database::EraseAll(std::string_view kind) {
    Run("DELETE FROM documents WHERE kind = ?", {kind});
}

int Database::NextNumber(std::string_view counter) {
    // A counter not yet stored starts at 0 and so gives 1. If a surrounding transaction is rolled
    // back, the same number is given out again.
    const int next = Load<int>("counter", counter).value_or(0) + 1;
    Save("counter", counter, next);
    return next;
}

Database::Transaction::Transaction(Database& database) : m_database(database) {
    // Nested savepoints share this name, and SQLite resolves it to the innermost, so transactions
    // must end in the reverse order of their start.
    database.Run("SAVEPOINT work");
}

Database::Transaction::~Transaction() {
    if (m_committed) return;
    base::Guard("rollback", [&] {
        // Rolling back undoes the writes but leaves the savepoint open; the release after it
        // removes it.
        m_database.Run("ROLLBACK TO work");
        m_database.Run("RELEASE work");
    });
}

void Database::Transaction::Commit() {
    m_database.Run("RELEASE work");
    // Set only after the release succeeds; if that throws, the destructor still rolls back.
    m_committed = true;
}

} // namespace backend
