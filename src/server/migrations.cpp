#include "server/migrations.h"

#include "server/db.h"
#include "server/token.h"

// A migration is a list of statements ending in nullptr; a new one is a new row, never an edit.
static const char* const migration1[] = {
    "CREATE TABLE settings (key TEXT PRIMARY KEY, value TEXT NOT NULL)",
    // A run from its opening to its verdict. state: open, accepted or refused. Times are
    // milliseconds since 1970 on the server's clock. digest: SHA-256 of the replay submitted.
    "CREATE TABLE runs (id TEXT PRIMARY KEY, player TEXT NOT NULL, address TEXT NOT NULL, seed BIGINT NOT NULL, "
    "opened BIGINT NOT NULL, state TEXT NOT NULL, reason TEXT NOT NULL DEFAULT '', name TEXT, score INTEGER, "
    "wave INTEGER, steps INTEGER, closed BIGINT, assisted INTEGER NOT NULL DEFAULT 0, digest TEXT, replay BYTEA)",
    "CREATE INDEX runs_board ON runs (state, assisted, score)",
    "CREATE INDEX runs_player ON runs (player, opened)",
    "CREATE INDEX runs_address ON runs (address, opened)",
    "CREATE UNIQUE INDEX runs_digest ON runs (digest)",
    nullptr,
};

// The board's order whole in one index, so that a board read walks it from the top and stops at
// its limit, where the first index left ties of a score to be sorted apart.
static const char* const migration2[] = {
    "CREATE INDEX runs_board_order ON runs (state, assisted, score DESC, closed, id)",
    "DROP INDEX runs_board",
    nullptr,
};

static const char* const* const migrations[] = {migration1, migration2};

static bool run(const char* sql, std::string* error) {
    DbRows r = dbQuery(sql);
    if (!r.ok) *error = r.error;
    return r.ok;
}

static bool apply(int number, const char* const* statements, std::string* error) {
    if (!run("BEGIN", error)) return false;
    DbRows done = dbQuery("SELECT number FROM schema_migrations WHERE number = $1", {dbInt(number)});
    bool ok = done.ok;
    if (ok && done.rows.empty()) {
        for (const char* const* s = statements; ok && *s; s++) ok = run(*s, error);
        ok = ok && dbQuery("INSERT INTO schema_migrations (number) VALUES ($1)", {dbInt(number)}).ok;
    } else if (!ok) {
        *error = done.error;
    }
    if (ok) return run("COMMIT", error);
    std::string ignored;
    run("ROLLBACK", &ignored);
    return false;
}

bool migrate(std::string* error) {
    if (!run("CREATE TABLE IF NOT EXISTS schema_migrations (number INTEGER PRIMARY KEY)", error)) return false;
    int count = static_cast<int>(sizeof migrations / sizeof migrations[0]);
    for (int i = 0; i < count; i++)
        if (!apply(i + 1, migrations[i], error)) return false;
    return true;
}

bool loadSecret(std::string* secret, std::string* error) {
    DbRows made = dbQuery("INSERT INTO settings (key, value) VALUES ('secret', $1) ON CONFLICT (key) DO NOTHING",
                          {dbText(randomHex(32))});
    DbRows kept = dbQuery("SELECT value FROM settings WHERE key = 'secret'");
    if (!made.ok || !kept.ok || kept.rows.empty() || !kept.rows[0][0]) {
        *error = made.ok ? kept.error : made.error;
        return false;
    }
    *secret = *kept.rows[0][0];
    return true;
}
