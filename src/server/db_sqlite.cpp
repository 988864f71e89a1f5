// SQLite: one connection a thread, in WAL mode so that readers never wait for the writer, fully
// synchronous so that a run answered ACCEPTED survives a crash of the process or the machine.
#include <sqlite3.h>

#include <cstring>
#include <mutex>
#include <unordered_map>

#include "server/db.h"

// Closed when its thread ends, with the statements it keeps prepared.
struct SqliteConnection {
    sqlite3* handle = nullptr;
    std::unordered_map<std::string, sqlite3_stmt*> kept; // by the statement's text
    ~SqliteConnection() {
        for (auto& statement : kept) sqlite3_finalize(statement.second);
        sqlite3_close(handle);
    }
};
static thread_local SqliteConnection own;

static bool openSqlite(const std::string& file, std::string* error) {
    if (own.handle) return true;
    if (sqlite3_open_v2(file.c_str(), &own.handle, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOMUTEX,
                        nullptr) != SQLITE_OK) {
        *error = own.handle ? sqlite3_errmsg(own.handle) : "out of memory";
        sqlite3_close(own.handle);
        own.handle = nullptr;
        return false;
    }
    sqlite3_busy_timeout(own.handle, 10000);
    sqlite3_exec(own.handle, "PRAGMA journal_mode=WAL; PRAGMA synchronous=FULL; PRAGMA foreign_keys=ON;", nullptr,
                 nullptr, nullptr);
    return true;
}

// $1 becomes ?1: the statements are written once for both databases.
static std::string sqliteText(const char* sql) {
    std::string text(sql);
    for (char& c : text)
        if (c == '$') c = '?';
    return text;
}

// The statement ready to bind: one kept from an earlier call when it is worth keeping, else a new
// one the caller finalizes.
static sqlite3_stmt* prepared(const char* sql, bool keep) {
    if (keep) {
        auto found = own.kept.find(sql);
        if (found != own.kept.end()) return found->second;
    }
    sqlite3_stmt* statement = nullptr;
    std::string text = sqliteText(sql);
    if (sqlite3_prepare_v3(own.handle, text.c_str(), -1, keep ? SQLITE_PREPARE_PERSISTENT : 0, &statement, nullptr) !=
        SQLITE_OK)
        return nullptr;
    if (keep) own.kept.emplace(sql, statement);
    return statement;
}

static void bindAll(sqlite3_stmt* statement, const std::vector<DbValue>& params) {
    for (size_t i = 0; i < params.size(); i++) {
        const DbValue& v = params[i];
        int at = static_cast<int>(i + 1);
        switch (v.kind) {
        case DbValue::Text: sqlite3_bind_text(statement, at, v.bytes.data(), static_cast<int>(v.bytes.size()), SQLITE_STATIC); break;
        case DbValue::Int: sqlite3_bind_int64(statement, at, v.number); break;
        case DbValue::Blob: sqlite3_bind_blob(statement, at, v.bytes.data(), static_cast<int>(v.bytes.size()), SQLITE_STATIC); break;
        }
    }
}

// SQLite takes one writer at a time and makes the others wait in sleeps of growing length; the
// threads of one server take turns here instead, which keeps a write's wait to the writes before it.
static std::mutex writing;

DbRows sqliteQuery(const std::string& file, const char* sql, const std::vector<DbValue>& params) {
    bool write = std::strncmp(sql, "SELECT", 6) != 0;
    std::unique_lock<std::mutex> turn(writing, std::defer_lock);
    if (write) turn.lock();
    DbRows out;
    if (!openSqlite(file, &out.error)) {
        out.unavailable = true;
        return out;
    }
    bool keep = dbWorthKeeping(params);
    sqlite3_stmt* statement = prepared(sql, keep);
    if (!statement) {
        out.error = sqlite3_errmsg(own.handle);
        out.unavailable = true;
        return out;
    }
    bindAll(statement, params);
    int status;
    while ((status = sqlite3_step(statement)) == SQLITE_ROW) {
        int columns = sqlite3_column_count(statement);
        std::vector<std::optional<std::string>> row(columns);
        for (int c = 0; c < columns; c++) {
            if (sqlite3_column_type(statement, c) == SQLITE_NULL) continue;
            const void* bytes = sqlite3_column_blob(statement, c);
            int size = sqlite3_column_bytes(statement, c);
            row[c] = std::string(static_cast<const char*>(bytes ? bytes : ""), size);
        }
        out.rows.push_back(std::move(row));
    }
    out.ok = status == SQLITE_DONE;
    if (!out.ok) {
        out.error = sqlite3_errmsg(own.handle);
        // A broken constraint is the statement's fault; anything else is the database's.
        out.unavailable = (status & 0xff) != SQLITE_CONSTRAINT;
    }
    out.changed = sqlite3_changes(own.handle);
    // A kept statement is reset at once, so that it holds no read transaction open while it waits,
    // and lets go of the caller's parameters, which it borrowed.
    if (keep) {
        sqlite3_reset(statement);
        sqlite3_clear_bindings(statement);
    } else {
        sqlite3_finalize(statement);
    }
    return out;
}
