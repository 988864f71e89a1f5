// The score server's protocol as text: the requests' bodies and addresses, and its JSON answers read
// into the game's fixed records. Pure: no network, no files.
#pragma once
#include <cstddef>
#include <cstdint>

#include "online/online_types.h"

struct OpenedRun {
    char id[RunIdBytes];
    uint32_t seed;
    char token[RunTokenBytes];
};

// The body of POST /api/runs for the player's key; false when it does not fit.
bool openRunBody(const char* player, char* out, size_t room);
// The answer to POST /api/runs; false unless it has an id, a seed and a token fit to send back.
bool readOpenedRun(const char* body, OpenedRun* run);
// A run's state from the answer to its PUT or its GET: "open" is OwnSent, "accepted" OwnAccepted,
// "refused" OwnRefused with the reason; false for anything else. With id (RunIdBytes), the answer
// must name its run there too, as GET /api/runs/{id} does.
bool readRunState(const char* body, int32_t* state, char* reason, size_t room, char* id = nullptr);
// The "reason" of an error's answer, or a few words with the status when it has none.
void readReason(const char* body, int32_t status, char* reason, size_t room);
// The runs of GET /api/board, best first; false when the answer is not a board.
bool readBoard(const char* body, BoardRun* runs, int32_t* count);
// The server's address (as in options.txt, with or without a trailing '/') joined with path; false
// when there is no address or it does not fit.
bool serverUrl(const char* server, const char* path, char* out, size_t room);
// text percent-encoded for a query (every byte but letters, digits and "-_.~"); false when it does not fit.
bool percentEncoded(const char* text, char* out, size_t room);
// A key, id or token that can go into an address or a header as it is: 1 to room - 1 bytes of
// letters, digits and "-_.~+/=".
bool plainWord(const char* text, size_t room);
