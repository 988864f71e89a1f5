// The board: the best accepted runs of all time or of the last seven days, as the API's JSON and
// as the server's own page.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

struct BoardRun {
    std::string id, name, when; // when: the time it was accepted, ISO 8601 in UTC
    int64_t score, wave, steps;
    std::string assists;        // the assists it was played with, in words; empty for none
};

// The best limit runs, best first (an earlier run first among equal scores), of the unassisted runs or
// of the assisted ones; false when the database cannot be reached.
bool readBoard(bool week, int limit, bool assisted, std::vector<BoardRun>* runs);
// The board as the API answers it: {"runs": [...]}, an assisted run with its "assists" in words.
std::string boardJson(const std::vector<BoardRun>& runs);
// The page at /: the ten best of all time and of this week, then the ten best assisted runs apart,
// each with a link that watches it.
std::string boardPage(const std::vector<BoardRun>& all, const std::vector<BoardRun>& week,
                      const std::vector<BoardRun>& assisted);
// Milliseconds since 1970 as ISO 8601 in UTC.
std::string isoTime(int64_t milliseconds);
// Now, in milliseconds since 1970.
int64_t nowMilliseconds();
