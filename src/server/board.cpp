/*
 * Reads accepted runs from the database and renders them as JSON or as an HTML page. readBoard
 * turns each row into a BoardRun with its time and assists already in words, so neither renderer
 * needs the database. Assisted and unassisted runs are kept apart by the query, and places on the
 * page follow the order the query returned.
 */
#include "server/board.h"

#include <chrono>
#include <ctime>
#include <nlohmann/json.hpp>

#include "replay/assists.h"
#include "server/db.h"

int64_t nowMilliseconds() {
    using namespace std::chrono;
    return duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count();
}

// Whole seconds are kept and the rest is cut off: 1500 becomes 1970-01-01T00:00:01Z.
std::string isoTime(int64_t milliseconds) {
    time_t seconds = static_cast<time_t>(milliseconds / 1000);
    tm utc = {};
    gmtime_r(&seconds, &utc);
    char text[32];
    strftime(text, sizeof text, "%Y-%m-%dT%H:%M:%SZ", &utc);
    return text;
}

// Appends to runs without clearing it, and leaves it untouched when the query fails. The week is
// the last 604,800,000 milliseconds up to now, not a calendar week.
bool readBoard(bool week, int limit, bool assisted, std::vector<BoardRun>* runs) {
    int64_t since = week ? nowMilliseconds() - 7LL * 24 * 3600 * 1000 : 0;
    // Equal scores rank the run closed earlier first, and id settles what is still tied, so the
    // order stays the same from one read to the next.
    const char* sql = assisted ? "SELECT id, name, score, wave, steps, closed, assisted FROM runs WHERE state = 'accepted' "
                                 "AND assisted <> 0 AND closed >= $1 ORDER BY score DESC, closed ASC, id LIMIT $2"
                               : "SELECT id, name, score, wave, steps, closed, assisted FROM runs WHERE state = 'accepted' "
                                 "AND assisted = 0 AND closed >= $1 ORDER BY score DESC, closed ASC, id LIMIT $2";
    DbRows r = dbQuery(sql, {dbInt(since), dbInt(limit)});
    if (!r.ok) return false;
    for (const auto& row : r.rows) {
        char assists[80];
        describeAssists(static_cast<uint8_t>(std::stoll(row[6].value_or("0"))), assists, sizeof assists);
        // Columns are taken by their position in the SELECT, so both statements and these indexes
        // must change together. The closing time, column 5, goes third here because the values
        // follow the order of BoardRun's fields.
        runs->push_back({row[0].value_or(""), row[1].value_or(""), isoTime(std::stoll(row[5].value_or("0"))),
                         std::stoll(row[2].value_or("0")), std::stoll(row[3].value_or("0")), std::stoll(row[4].value_or("0")),
                         assists});
    }
    return true;
}

// A JSON string as the JSON library writes it.
static void appendString(std::string* out, const std::string& text) { *out += nlohmann::json(text).dump(); }

// The key brings its own comma, quotes and colon, as in ,"score":, so only the number is added
// after it.
static void appendNumber(std::string* out, const char* key, int64_t value) {
    *out += key;
    *out += std::to_string(value);
}

// Written straight out in the library's own order (keys sorted) rather than built as a tree of
// objects first, which cost a board read more than its query.
std::string boardJson(const std::vector<BoardRun>& runs) {
    std::string out = "{\"runs\":[";
    for (size_t i = 0; i < runs.size(); i++) {
        const BoardRun& run = runs[i];
        out += i ? ",{" : "{";
        // The key is left out for a run without assists. It sorts before "id", so it carries its
        // own trailing comma; a new field must likewise go in at its alphabetical place.
        if (!run.assists.empty()) {
            out += "\"assists\":";
            appendString(&out, run.assists);
            out += ",";
        }
        out += "\"id\":";
        appendString(&out, run.id);
        out += ",\"name\":";
        appendString(&out, run.name);
        appendNumber(&out, ",\"score\":", run.score);
        appendNumber(&out, ",\"steps\":", run.steps);
        appendNumber(&out, ",\"wave\":", run.wave);
        out += ",\"when\":";
        appendString(&out, run.when);
        out += "}";
    }
    return out + "]}";
}

// Each source character is replaced once, so the ampersands of the entities themselves are not
// escaped again. Both kinds of quote are covered, which lets the result stand inside an attribute
// as well as in text.
static std::string escapeHtml(const std::string& text) {
    std::string out;
    for (char c : text) {
        switch (c) {
        case '&': out += "&amp;"; break;
        case '<': out += "&lt;"; break;
        case '>': out += "&gt;"; break;
        case '"': out += "&quot;"; break;
        case '\'': out += "&#39;"; break;
        default: out += c;
        }
    }
    return out;
}

// The title goes in as it is, so it must already be valid HTML. The assisted flag adds a column in
// three places that must agree: the heading, the cells and the colspan of the empty row, 7 instead
// of 6.
static std::string table(const char* title, const std::vector<BoardRun>& runs, bool assisted) {
    std::string out = std::string("<h2>") + title + "</h2>\n<table>\n<tr><th>#</th><th>Name</th><th>Score</th>"
                      "<th>Wave</th>" + (assisted ? "<th>Assists</th>" : "") + "<th>When</th><th></th></tr>\n";
    // Places are simply counted, so two runs with equal scores still get different numbers.
    int place = 1;
    for (const BoardRun& run : runs) {
        // The browser build plays the replay the server keeps for the run.
        out += "<tr><td>" + std::to_string(place++) + "</td><td>" + escapeHtml(run.name) + "</td><td>" +
               std::to_string(run.score) + "</td><td>" + std::to_string(run.wave) + "</td><td>" +
               (assisted ? escapeHtml(run.assists) + "</td><td>" : "") + run.when +
               "</td><td><a href=\"/index.html?watch=/api/runs/" + escapeHtml(run.id) + "/replay\">Watch</a></td></tr>\n";
    }
    if (runs.empty()) out += std::string("<tr><td colspan=\"") + (assisted ? "7" : "6") + "\">No runs yet.</td></tr>\n";
    return out + "</table>\n";
}

// The first two lists should hold only unassisted runs, since their tables have no column that
// would show assists.
std::string boardPage(const std::vector<BoardRun>& all, const std::vector<BoardRun>& week,
                      const std::vector<BoardRun>& assisted) {
    return "<!DOCTYPE html>\n<html lang=\"en\"><head><meta charset=\"utf-8\"><title>Void Magpie hall of fame</title>\n"
           "<style>body{background:#000;color:#ddd;font-family:sans-serif;margin:2em}table{border-collapse:collapse}"
           "td,th{padding:0.2em 1em;text-align:left}a{color:#8cf}</style></head><body>\n"
           "<h1>Void Magpie hall of fame</h1>\n<p>Every run here was played again by this server from a seed it chose.</p>\n" +
           table("Best of all time", all, false) + table("Best of this week", week, false) +
           table("Played with assists", assisted, true) + "</body></html>\n";
}
