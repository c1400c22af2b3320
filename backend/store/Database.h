// The server's one SQLite file. It holds JSON documents by kind and key, and nothing about the game.
#pragma once

#include "base/Json.h"

#include <filesystem>
#include <initializer_list>

struct sqlite3;

namespace backend {

class Database {
public:
    /// Creates the file if there is none. Throws, leaving it untouched, if it is damaged.
    explicit Database(const std::filesystem::path& file);

    std::optional<std::string> Read(std::string_view kind, std::string_view key);
    void Write(std::string_view kind, std::string_view key, std::string_view text);
    /// Oldest first.
    std::vector<std::string> ReadAll(std::string_view kind);
    void Erase(std::string_view kind, std::string_view key);
    void EraseAll(std::string_view kind);
    /// 1, 2, 3... for each name.
    int NextNumber(std::string_view counter);

    /// The same for records. A key is a text or a number.
    template <class Record>
    std::optional<Record> Load(std::string_view kind, const base::Json& key) {
        const std::optional<std::string> text = Read(kind, base::JsonText(key));
        return text ? std::optional(base::FromJson<Record>(base::ParseJson(*text))) : std::nullopt;
    }
    template <class Record>
    std::vector<Record> LoadAll(std::string_view kind) {
        std::vector<Record> records;
        for (const std::string& text : ReadAll(kind))
            records.push_back(base::FromJson<Record>(base::ParseJson(text)));
        return records;
    }
    template <class Record>
    void Save(std::string_view kind, const base::Json& key, const Record& record) {
        Write(kind, base::JsonText(key), base::WriteJson(base::ToJson(record)));
    }

    /// Undoes everything written during its life unless it is committed. Transactions nest.
    class Transaction {
    public:
        explicit Transaction(Database& database);
        ~Transaction();
        Transaction(const Transaction&) = delete;
        Transaction& operator=(const Transaction&) = delete;

        void Commit();

    private:
        Database& m_database;
        bool m_committed = false;
    };

private:
    /// Gives the first column of each row.
    std::vector<std::string> Run(const char* sql, std::initializer_list<std::string_view> parameters = {});

    std::filesystem::path m_file;
    std::unique_ptr<sqlite3, int (*)(sqlite3*)> m_connection;
};

} // namespace backend
