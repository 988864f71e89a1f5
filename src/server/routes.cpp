/*
 * Answers HTTP requests: routeRequest checks the origin, dispatch picks a handler by path and
 * method, and the handler asks the database and builds the reply. A run takes two requests.
 * openRun stores a row in state 'open' and hands out the id, seed and token; closeRun checks the
 * submitted replay against that row and ends in close, which writes the verdict. Handlers rely on
 * no memory of a run between requests, so the row's state decides whether a token can still be
 * used.
 */
#include "server/routes.h"

#include <nlohmann/json.hpp>

#include <memory>

#include "replay/replay_format.h"
#include "server/board.h"
#include "server/db.h"
#include "server/name.h"
#include "server/prove.h"
#include "server/server_state.h"
#include "server/site.h"
#include "server/token.h"

using nlohmann::json;

enum Route { RouteOpen, RouteRun, RouteReplay, RouteBoard, RoutePage, RouteSite, RouteNone };

struct Target {
    Route route;
    std::string id; // of the run, for the routes that name one
};

// Exact paths are tried first, so "/" is the board page even when a site folder is set. For
// "/api/runs/ab12/replay" the rest is "ab12/replay", the slash is at 4 and the id is "ab12"; a
// bare trailing slash after the id matches no route.
static Target targetOf(const std::string& path) {
    static const std::string runs = "/api/runs/";
    if (path == "/api/runs") return {RouteOpen, ""};
    if (path == "/api/board") return {RouteBoard, ""};
    if (path == "/") return {RoutePage, ""};
    if (path.compare(0, runs.size(), runs) == 0) {
        std::string rest = path.substr(runs.size());
        size_t slash = rest.find('/');
        // Without a slash the position is npos, and substr then takes the whole rest as the id.
        std::string id = rest.substr(0, slash);
        if (id.empty()) return {RouteNone, ""};
        if (slash == std::string::npos) return {RouteRun, id};
        if (rest.substr(slash) == "/replay") return {RouteReplay, id};
        return {RouteNone, ""};
    }
    // An unknown path under /api/ is never looked up as a site file, and an empty site setting
    // turns the site off.
    if (path.compare(0, 5, "/api/") == 0 || server.config.site.empty()) return {RouteNone, ""};
    return {RouteSite, ""};
}

static HttpReply reply(int status, const json& body) { return httpReply(status, "application/json", body.dump()); }
static HttpReply because(int status, const std::string& reason) { return reply(status, {{"reason", reason}}); }
static HttpReply refused(int status, const std::string& reason) {
    return reply(status, {{"state", "refused"}, {"reason", reason}});
}
static HttpReply unavailable() { return because(503, "the database cannot be reached"); }

size_t routeBodyLimit(const HttpRequest& r) {
    switch (targetOf(r.path).route) {
    case RouteOpen: return 4096;
    // Only a submission carries a replay; reading the state of the same path takes no body.
    case RouteRun: return r.method == "PUT" ? size_t{ReplayMostFileBytes} : 0;
    case RouteReplay:
    case RouteBoard:
    case RoutePage:
    case RouteSite:
    case RouteNone: return 0;
    }
    // The switch has no default, so that a compiler can warn when a route is added to the enum and
    // not here.
    return 0;
}

// POST /api/runs: a new run, its seed and its token.
static HttpReply openRun(const HttpRequest& r) {
    // The false turns exceptions off: a body that does not parse comes back as a discarded value.
    json body = json::parse(r.body, nullptr, false);
    if (body.is_discarded()) return because(400, "malformed JSON");
    // The order matters: get<std::string>() throws on another type, so it runs only once the field
    // is known to be a string.
    if (!body.is_object() || !body.contains("player") || !body["player"].is_string() ||
        !playerKeyAcceptable(body["player"].get<std::string>()))
        return because(400, "the player key is missing or not acceptable");
    std::string player = body["player"].get<std::string>(), address = requestAddress(r);
    int64_t now = nowMilliseconds();
    // The limits are counted in the database, so that every server sharing it counts alike.
    DbRows counts = dbQuery("SELECT (SELECT count(*) FROM runs WHERE address = $1 AND opened > $3), "
                            "(SELECT count(*) FROM runs WHERE player = $2 AND opened > $3)",
                            {dbText(address), dbText(player), dbInt(now - 60000)});
    if (!counts.ok || counts.rows.empty()) return unavailable();
    // Runs opened in the last 60000 ms count, and the new one is not among them yet: with a rate
    // of 5 the fifth is let through and the sixth refused.
    if (std::stoll(counts.rows[0][0].value_or("0")) >= server.config.addressRate ||
        std::stoll(counts.rows[0][1].value_or("0")) >= server.config.playerRate) {
        HttpReply tooMany = because(429, "too many runs opened; try again in a minute");
        tooMany.headers.push_back({"Retry-After", "60"});
        return tooMany;
    }
    std::string id = randomHex(12);
    uint32_t seed = randomSeed();
    // The token is not stored: closeRun works it out again from the secret, the id and the seed.
    DbRows made = dbQuery("INSERT INTO runs (id, player, address, seed, opened, state) VALUES ($1, $2, $3, $4, $5, 'open')",
                          {dbText(id), dbText(player), dbText(address), dbInt(seed), dbInt(now)});
    if (!made.ok) return unavailable();
    return reply(201, {{"id", id}, {"seed", seed}, {"token", runToken(server.secret, id, seed)}});
}

// A submission's verdict, written only if the run is still open: of two submissions with one
// token, one closes the run and the other is told the token was used.
static HttpReply close(const std::string& id, const std::string& name, const Recording* decoded, bool accepted,
                       const std::string& reason, int status, const std::string& bytes) {
    // The order of the values is the numbering of the placeholders: $1 to $5 are set for every
    // verdict, and the blocks below append theirs in turn.
    std::vector<DbValue> values = {dbText(id), dbText(accepted ? "accepted" : "refused"), dbText(reason), dbText(name),
                                   dbInt(nowMilliseconds())};
    std::string sql = "UPDATE runs SET state = $2, reason = $3, name = $4, closed = $5";
    if (decoded) {
        values.insert(values.end(), {dbInt(decoded->score), dbInt(decoded->wave), dbInt(decoded->steps)});
        sql += ", score = $6, wave = $7, steps = $8";
    }
    // An accepted verdict needs decoded: without its three values, $9 to $11 would not line up
    // with the list, and assists is read from it.
    if (accepted) {
        // The assists byte itself: 0 for an unassisted run, which the board lists apart from the others.
        values.insert(values.end(), {dbText(sha256Hex(bytes)), dbBlob(bytes.data(), bytes.size()), dbInt(decoded->assists)});
        sql += ", digest = $9, replay = $10, assisted = $11";
    }
    DbRows done = dbQuery((sql + " WHERE id = $1 AND state = 'open'").c_str(), values);
    // A statement that failed although the database was reached is taken as a digest another run
    // already holds, as when two copies of one replay both passed the lookup in closeRun. It is
    // closed again as refused, which writes neither digest nor replay.
    if (!done.ok && !done.unavailable) return close(id, name, decoded, false, "the replay was submitted before", 422, bytes);
    if (!done.ok) return unavailable();
    // No row matched, so another submission closed the run after closeRun had read it as open.
    if (done.changed == 0) return refused(422, "the token was used already");
    return accepted ? reply(200, {{"state", "accepted"}}) : refused(status, reason);
}

// The run and the game it is played on, each thread its own, too large for the stack.
static thread_local std::unique_ptr<Recording> recording;
static thread_local std::unique_ptr<Game> game;

// PUT /api/runs/{id}: the checks, in order; the first that fails is the reason kept.
static HttpReply closeRun(const HttpRequest& r, const std::string& id) {
    std::optional<std::string> name = queryArgument(r, "name");
    std::string why;
    if (!name) return because(400, "the name is missing");
    if (!nameAcceptable(*name, &why)) return because(400, why);
    DbRows run = dbQuery("SELECT seed, state, opened FROM runs WHERE id = $1", {dbText(id)});
    if (!run.ok) return unavailable();
    if (run.rows.empty()) return because(404, "no such run");
    uint32_t seed = static_cast<uint32_t>(std::stoll(run.rows[0][0].value_or("0")));
    int64_t opened = std::stoll(run.rows[0][2].value_or("0"));
    // A refusal for a token that is not genuine changes nothing: anyone could send one.
    if (!tokenGenuine(server.secret, id, seed, requestHeader(r, "X-Run-Token"))) return refused(422, "the token is not genuine");
    // This spares the work of decoding and playing; the condition in close's UPDATE is what
    // settles two submissions arriving together.
    if (run.rows[0][1].value_or("") != "open") return refused(422, "the token was used already");
    // Tested after the token, so that an oversized body closes a run only when it comes with that
    // run's token.
    if (r.tooLarge) return close(id, *name, nullptr, false, "the replay is too large", 413, r.body);
    // Made at a thread's first submission and used again for its later ones.
    if (!recording) recording.reset(new Recording());
    if (!game) game.reset(new Game());
    Recording* rec = recording.get();
    // A failed decode passes no recording, so that nothing left in the reused buffer is written as
    // this run's score, wave or steps.
    if (!decodeSubmitted(r.body, rec, &why)) return close(id, *name, nullptr, false, why, 422, r.body);
    if (!rulesPlayedHere(rec)) return close(id, *name, rec, false, "the replay's rules are not played here", 422, r.body);
    if (rec->seed != seed) return close(id, *name, rec, false, "the seed is not the one issued", 422, r.body);
    if (rec->flags & ReplayPractice) return close(id, *name, rec, false, "a practice run", 422, r.body);
    // Only accepted runs are given a digest, so a match means these same bytes were accepted
    // before. Asked before playing, which is the costly check.
    DbRows before = dbQuery("SELECT id FROM runs WHERE digest = $1", {dbText(sha256Hex(r.body))});
    if (!before.ok) return unavailable();
    if (!before.rows.empty()) return close(id, *name, rec, false, "the replay was submitted before", 422, r.body);
    // A run lasts steps / 60 seconds, less the margin: 3600 steps with a margin of 5 may arrive
    // from 55000 ms after opening.
    double earliest = static_cast<double>(opened) + (rec->steps / 60.0 - server.config.paceMargin) * 1000.0;
    if (static_cast<double>(nowMilliseconds()) < earliest)
        return close(id, *name, rec, false, "the run arrived faster than it could be played", 422, r.body);
    if (!playSubmitted(rec, game.get(), server.config.cpuLimit, &why)) return close(id, *name, rec, false, why, 422, r.body);
    return close(id, *name, rec, true, "", 200, r.body);
}

// A database null becomes a JSON null; number tells whether the column's text is sent as a JSON
// number or a string.
static json orNull(const std::optional<std::string>& text, bool number) {
    if (!text) return nullptr;
    return number ? json(std::stoll(*text)) : json(*text);
}

static HttpReply runState(const std::string& id) {
    DbRows run = dbQuery("SELECT id, state, reason, name, score, wave, steps FROM runs WHERE id = $1", {dbText(id)});
    if (!run.ok) return unavailable();
    if (run.rows.empty()) return because(404, "no such run");
    const auto& row = run.rows[0];
    return reply(200, {{"id", orNull(row[0], false)}, {"state", orNull(row[1], false)}, {"reason", orNull(row[2], false)},
                       {"name", orNull(row[3], false)}, {"score", orNull(row[4], true)}, {"wave", orNull(row[5], true)},
                       {"steps", orNull(row[6], true)}});
}

static HttpReply runReplay(const std::string& id) {
    DbRows run = dbQuery("SELECT replay FROM runs WHERE id = $1 AND state = 'accepted'", {dbText(id)});
    if (!run.ok) return unavailable();
    // Either no accepted run has this id or its replay column is null; both are answered alike.
    if (run.rows.empty() || !run.rows[0][0]) return because(404, "no such accepted run");
    HttpReply file = httpReply(200, "application/octet-stream", *run.rows[0][0]);
    file.headers.push_back({"Content-Disposition", "attachment; filename=\"" + id + ".vmr\""});
    return file;
}

static HttpReply board(const HttpRequest& r) {
    std::string period = queryArgument(r, "period").value_or("all");
    std::string count = queryArgument(r, "limit").value_or("10");
    int limit = 0;
    // A character that is not a digit sets 100000, and no later digit can bring it back down:
    // "12x4" goes 1, 12, 100000, 100000. Digits are added only while the value is at most 1000, so
    // a long number cannot overflow. An empty text leaves 0, which is refused below too.
    for (char c : count) limit = c >= '0' && c <= '9' && limit <= 1000 ? limit * 10 + (c - '0') : 100000;
    std::string assisted = queryArgument(r, "assisted").value_or("0");
    if (period != "all" && period != "week") return because(400, "the period is all or week");
    if (limit < 1 || limit > 100) return because(400, "the limit is 1 to 100");
    if (assisted != "0" && assisted != "1") return because(400, "assisted is 0 or 1");
    std::vector<BoardRun> runs;
    if (!readBoard(period == "week", limit, assisted == "1", &runs)) return unavailable();
    return httpReply(200, "application/json", boardJson(runs));
}

static HttpReply page() {
    std::vector<BoardRun> all, week, assisted;
    // The first list that cannot be read ends the chain, so the page is built from all three or
    // not at all.
    if (!readBoard(false, 10, false, &all) || !readBoard(true, 10, false, &week) || !readBoard(false, 10, true, &assisted))
        return unavailable();
    return httpReply(200, "text/html; charset=utf-8", boardPage(all, week, assisted));
}

static HttpReply wrongMethod(const char* allowed) {
    HttpReply r = because(405, "method not allowed");
    r.headers.push_back({"Allow", allowed});
    return r;
}

// Pages from other origins may not call the API unless listed; the page's own origin always may.
static bool originAllowed(const HttpRequest& r, std::string* allowed) {
    // A request without an Origin header passes. The Host header names no scheme, so both are
    // tried. In these cases allowed stays empty, which tells routeRequest to add no cross-origin
    // headers.
    std::string origin = requestHeader(r, "Origin");
    if (origin.empty() || origin == "http://" + requestHeader(r, "Host") || origin == "https://" + requestHeader(r, "Host"))
        return true;
    for (const std::string& listed : server.config.origins)
        if (origin == listed) return *allowed = origin, true;
    return false;
}

static HttpReply dispatch(const HttpRequest& r) {
    Target t = targetOf(r.path);
    const std::string& m = r.method;
    // HEAD goes to the same handlers as GET.
    bool get = m == "GET" || m == "HEAD";
    switch (t.route) {
    case RouteOpen: return m == "POST" ? openRun(r) : wrongMethod("POST");
    case RouteRun: return m == "PUT" ? closeRun(r, t.id) : get ? runState(t.id) : wrongMethod("GET, PUT");
    case RouteReplay: return get ? runReplay(t.id) : wrongMethod("GET");
    case RouteBoard: return get ? board(r) : wrongMethod("GET");
    case RoutePage: return get ? page() : wrongMethod("GET");
    case RouteSite: return get ? siteFile(server.config.site, r.path) : wrongMethod("GET");
    case RouteNone: return because(404, "no such route");
    }
    return because(404, "no such route");
}

HttpReply routeRequest(const HttpRequest& r) {
    std::string allowed;
    if (!originAllowed(r, &allowed)) return because(403, "this origin may not use the server");
    // Only a listed origin gets the preflight answer; any other OPTIONS request goes on as an
    // ordinary method.
    bool preflight = r.method == "OPTIONS" && !allowed.empty();
    // An oversized submission is let through to dispatch, because closeRun has to record the
    // refusal on the run; on other routes it ends here.
    HttpReply out = preflight ? httpReply(204, "text/plain", "")
                    : r.tooLarge && routeBodyLimit(r) < size_t{ReplayMostFileBytes} ? because(413, "the body is too large")
                                                                             : dispatch(r);
    // Added to whatever reply was made, errors included, since a browser hides a cross-origin
    // reply without them from the page.
    if (!allowed.empty()) {
        out.headers.push_back({"Access-Control-Allow-Origin", allowed});
        out.headers.push_back({"Access-Control-Allow-Methods", "GET, POST, PUT"});
        out.headers.push_back({"Access-Control-Allow-Headers", "Content-Type, X-Run-Token"});
        out.headers.push_back({"Vary", "Origin"});
    }
    out.headers.push_back({"Cache-Control", "no-store"});
    return out;
}
