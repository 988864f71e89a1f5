// The database, SQLite or PostgreSQL, behind one call: a statement with $1, $2, ... parameters on
// this thread's own connection, opened on first use and opened again after it broke. A statement
// with parameters is prepared once on each connection and kept with it; the others (the schema's,
// a transaction's) are prepared each time they run.
#pragma once
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

struct DbValue {
    enum Kind { Text, Int, Blob } kind;
    std::string bytes; // Text and Blob
    int64_t number;    // Int
};

DbValue dbText(const std::string& text);
DbValue dbInt(int64_t number);
DbValue dbBlob(const void* bytes, size_t size);

struct DbRows {
    bool ok = false;          // the statement ran
    bool unavailable = false; // the database could not be reached: the caller answers 503
    std::string error;        // why not, for the log
    int64_t changed = 0;      // rows an INSERT or UPDATE changed
    std::vector<std::vector<std::optional<std::string>>> rows; // as text; a blob's bytes as they are
};

// True for a postgresql:// (or postgres://) address, false for a SQLite file.
bool dbIsPostgres(const std::string& where);
// Whether a statement with these parameters is kept prepared on its connection: the ones the
// requests make again and again, which are few, each a text written in the code.
bool dbWorthKeeping(const std::vector<DbValue>& params);
// Runs one statement on the configured database.
DbRows dbQuery(const char* sql, const std::vector<DbValue>& params = {});
// The same on SQLite or PostgreSQL; the two halves of dbQuery.
DbRows sqliteQuery(const std::string& file, const char* sql, const std::vector<DbValue>& params);
DbRows postgresQuery(const std::string& address, const char* sql, const std::vector<DbValue>& params);
