// The board: the best accepted runs of all time or of the last seven days, as the API's JSON and
// as the server's own page.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

struct BoardRun {
    std::string id, name, when; // when: the time it was accepted, ISO 8601 in UTC
    int64_t score, wave, steps;
};

// The best limit runs, best first (an earlier run first among equal scores); false when the
// database cannot be reached.
bool readBoard(bool week, int limit, std::vector<BoardRun>* runs);
// The board as the API answers it: {"runs": [...]}.
std::string boardJson(const std::vector<BoardRun>& runs);
// The page at /: the ten best of all time and of this week, each with a link that watches it.
std::string boardPage(const std::vector<BoardRun>& all, const std::vector<BoardRun>& week);
// Milliseconds since 1970 as ISO 8601 in UTC.
std::string isoTime(int64_t milliseconds);
// Now, in milliseconds since 1970.
int64_t nowMilliseconds();
