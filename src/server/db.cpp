/*
 * Builds the parameters of a statement and passes it to SQLite or PostgreSQL, chosen on each call
 * by how server.config.db begins. The results of both halves come back in the same DbRows.
 */
#include "server/db.h"

#include "server/server_state.h"

DbValue dbText(const std::string& text) { return {DbValue::Text, text, 0}; }
DbValue dbInt(int64_t number) { return {DbValue::Int, std::string(), number}; }
// Copies the bytes by their count, so zero bytes inside survive.
DbValue dbBlob(const void* bytes, size_t size) {
    return {DbValue::Blob, std::string(static_cast<const char*>(bytes), size), 0};
}

bool dbIsPostgres(const std::string& where) {
    return where.rfind("postgresql://", 0) == 0 || where.rfind("postgres://", 0) == 0;
}

bool dbWorthKeeping(const std::vector<DbValue>& params) { return !params.empty(); }

DbRows dbQuery(const char* sql, const std::vector<DbValue>& params) {
    const std::string& where = server.config.db;
    return dbIsPostgres(where) ? postgresQuery(where, sql, params) : sqliteQuery(where, sql, params);
}
