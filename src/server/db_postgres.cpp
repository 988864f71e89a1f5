// PostgreSQL: one connection a thread, made again on the next statement after it broke, so that a
// database that went away and came back is used again without a restart.
#include <libpq-fe.h>

#include <cstdlib>

#include "server/db.h"

// Closed when its thread ends.
struct PostgresConnection {
    PGconn* handle = nullptr;
    ~PostgresConnection() { PQfinish(handle); }
};
static thread_local PostgresConnection own;

static bool openPostgres(const std::string& address, std::string* error) {
    // Reading what waits on the socket finds a connection the database closed while it stood idle
    // (a restart), so that the statement goes to a new one instead of failing.
    if (own.handle && PQconsumeInput(own.handle) && PQstatus(own.handle) == CONNECTION_OK) return true;
    if (own.handle) PQfinish(own.handle);
    own.handle = PQconnectdb(address.c_str());
    if (PQstatus(own.handle) == CONNECTION_OK) {
        PQclear(PQexec(own.handle, "SET client_min_messages = warning"));
        return true;
    }
    *error = PQerrorMessage(own.handle);
    PQfinish(own.handle);
    own.handle = nullptr;
    return false;
}

DbRows postgresQuery(const std::string& address, const char* sql, const std::vector<DbValue>& params) {
    DbRows out;
    if (!openPostgres(address, &out.error)) {
        out.unavailable = true;
        return out;
    }
    std::vector<std::string> numbers(params.size());
    std::vector<const char*> values(params.size());
    std::vector<int> lengths(params.size()), formats(params.size());
    for (size_t i = 0; i < params.size(); i++) {
        const DbValue& v = params[i];
        if (v.kind == DbValue::Int) numbers[i] = std::to_string(v.number);
        const std::string& bytes = v.kind == DbValue::Int ? numbers[i] : v.bytes;
        values[i] = bytes.c_str();
        lengths[i] = static_cast<int>(bytes.size());
        formats[i] = v.kind == DbValue::Blob ? 1 : 0;
    }
    // Text results, but bytea columns come back as their bytes (the binary form of bytea), which
    // only the replay's own query asks for alone.
    bool blobQuery = std::string(sql).rfind("SELECT replay ", 0) == 0;
    PGresult* result = PQexecParams(own.handle, sql, static_cast<int>(params.size()), nullptr, values.data(),
                                    lengths.data(), formats.data(), blobQuery ? 1 : 0);
    ExecStatusType status = PQresultStatus(result);
    out.ok = status == PGRES_COMMAND_OK || status == PGRES_TUPLES_OK;
    if (!out.ok) {
        out.error = PQresultErrorMessage(result);
        const char* state = PQresultErrorField(result, PG_DIAG_SQLSTATE);
        // Class 23 is a broken constraint: the statement's fault. Anything else is the database's.
        out.unavailable = !(state && state[0] == '2' && state[1] == '3');
        if (PQstatus(own.handle) != CONNECTION_OK) {
            PQfinish(own.handle);
            own.handle = nullptr;
        }
        PQclear(result);
        return out;
    }
    const char* changed = PQcmdTuples(result);
    out.changed = changed && *changed ? std::atoll(changed) : 0;
    int rows = PQntuples(result), columns = PQnfields(result);
    for (int r = 0; r < rows; r++) {
        std::vector<std::optional<std::string>> row(columns);
        for (int c = 0; c < columns; c++)
            if (!PQgetisnull(result, r, c)) row[c] = std::string(PQgetvalue(result, r, c), PQgetlength(result, r, c));
        out.rows.push_back(std::move(row));
    }
    PQclear(result);
    return out;
}
