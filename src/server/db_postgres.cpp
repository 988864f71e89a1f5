// PostgreSQL: one connection a thread, made again on the next statement after it broke, so that a
// database that went away and came back is used again without a restart.
#include <libpq-fe.h>
#include <poll.h>

#include <cstdlib>
#include <unordered_map>

#include "server/db.h"

// Closed when its thread ends. The statements prepared on it, by their text, with the names the
// database knows them by; they go with the connection.
struct PostgresConnection {
    PGconn* handle = nullptr;
    std::unordered_map<std::string, std::string> kept;
    ~PostgresConnection() { PQfinish(handle); }
};
static thread_local PostgresConnection own;

static void dropConnection() {
    PQfinish(own.handle);
    own.handle = nullptr;
    own.kept.clear();
}

// Whether the idle connection still stands. A database that shut down sends a notice and then
// closes: one read takes the notice and looks healthy, so read until nothing more waits, and the
// end of the socket behind the notice is seen before a statement is lost to it.
static bool stillOpen() {
    for (int reads = 0; reads < 8; reads++) {
        if (!PQconsumeInput(own.handle) || PQstatus(own.handle) != CONNECTION_OK) return false;
        pollfd waiting = {PQsocket(own.handle), POLLIN, 0};
        if (poll(&waiting, 1, 0) <= 0) return true;
    }
    return PQstatus(own.handle) == CONNECTION_OK;
}

static bool openPostgres(const std::string& address, std::string* error) {
    // Reading what waits on the socket finds a connection the database closed while it stood idle
    // (a restart), so that the statement goes to a new one instead of failing.
    if (own.handle && stillOpen()) return true;
    if (own.handle) dropConnection();
    own.handle = PQconnectdb(address.c_str());
    if (PQstatus(own.handle) == CONNECTION_OK) {
        PQclear(PQexec(own.handle, "SET client_min_messages = warning"));
        return true;
    }
    *error = PQerrorMessage(own.handle);
    dropConnection();
    return false;
}

// The name of sql prepared on this connection, prepared now when it is not yet; nullptr with the
// failed result when preparing it failed.
static const char* preparedName(const char* sql, int count, PGresult** failed) {
    auto found = own.kept.find(sql);
    if (found != own.kept.end()) return found->second.c_str();
    std::string name = "s" + std::to_string(own.kept.size() + 1);
    PGresult* made = PQprepare(own.handle, name.c_str(), sql, count, nullptr);
    if (PQresultStatus(made) != PGRES_COMMAND_OK) return *failed = made, nullptr;
    PQclear(made);
    return own.kept.emplace(sql, name).first->second.c_str();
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
    int count = static_cast<int>(params.size());
    PGresult* result = nullptr;
    const char* name = dbWorthKeeping(params) ? preparedName(sql, count, &result) : nullptr;
    if (name)
        result = PQexecPrepared(own.handle, name, count, values.data(), lengths.data(), formats.data(), blobQuery ? 1 : 0);
    else if (!result)
        result = PQexecParams(own.handle, sql, count, nullptr, values.data(), lengths.data(), formats.data(), blobQuery ? 1 : 0);
    ExecStatusType status = PQresultStatus(result);
    out.ok = status == PGRES_COMMAND_OK || status == PGRES_TUPLES_OK;
    if (!out.ok) {
        out.error = PQresultErrorMessage(result);
        const char* state = PQresultErrorField(result, PG_DIAG_SQLSTATE);
        // Class 23 is a broken constraint: the statement's fault. Anything else is the database's.
        out.unavailable = !(state && state[0] == '2' && state[1] == '3');
        if (PQstatus(own.handle) != CONNECTION_OK) dropConnection();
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
