// The game as a score server's client: the types, for the state record. Their functions are in
// online/online.h, the server's answers in online/answers.h and the files in online/outbox.h.
#pragma once
#include <cstdint>

enum {
    PlayerKeyBytes = 65,  // 8 to 64 letters, digits, '-' or '_', NUL included
    RunIdBytes = 48,      // the server's run id, NUL included
    RunTokenBytes = 160,  // the run's token, NUL included
    ReasonBytes = 120,    // a refusal's reason as shown, NUL included
    BoardNameBytes = 65,  // a name on the server's board, UTF-8, NUL included
    BoardRows = 10,       // the server's best shown
    OwnRuns = 8,          // the player's runs remembered, newest first
    OutboxFiles = 64,     // the runs that can wait to be sent, each in a file of its own
    Sends = 4,            // submissions under way at once
    SeedWaitTicks = 120,  // two seconds for the server's seed before a game starts with a local one
};

// Where the player's run stands with the server.
enum OwnState : int32_t {
    OwnSent,     // handed over or waiting to be; no verdict yet
    OwnAccepted, // played again on the server and on its board
    OwnRefused,  // refused, with a reason; never sent again
};

struct OwnRun {
    char id[RunIdBytes];
    int32_t state;            // OwnState
    int32_t score;
    int32_t wave;
    char reason[ReasonBytes]; // why it was refused; empty otherwise
};

struct BoardRun {
    char name[BoardNameBytes];
    int32_t score;
    int32_t wave;
};

// What the ONLINE page of the hall shows of the board.
enum BoardState : int32_t {
    BoardUnasked, // not asked since the page was last opened
    BoardAsked,   // asked, no answer yet
    BoardShown,   // the answer is in board
    BoardMissing, // no answer, or not one that could be read
};

// A submission under way: which outbox file holds it (0: none, it could not be written).
struct Send {
    bool busy;
    int32_t file;          // the outbox file's number, 1..OutboxFiles, or 0
    char id[RunIdBytes];
};

struct Online {
    char player[PlayerKeyBytes];  // this player's key on the server, made on first use; empty until then
    bool started;                 // the outbox was looked at this run (the first time the online hall was on)
    int32_t seedWait;             // ticks NEW GAME has waited for the server's seed; 0 when not waiting
    int32_t seedAsk;              // the number of the seed asked last, so a late answer is known as late
    bool runSkip;                 // the game asked for skips hyperspace (kept while the seed is awaited)
    char runId[RunIdBytes];       // the server's id for the game being played; empty: a local seed, not sent
    char runToken[RunTokenBytes]; // its token
    int32_t outboxNext;           // the next outbox file number to look at, past OutboxFiles when all were
    Send sends[Sends];            // submissions under way
    OwnRun own[OwnRuns];          // the player's runs, newest first; an empty id is no run
    bool onlinePage;              // the hall shows the server's board rather than this machine's
    int32_t boardState;           // BoardState
    BoardRun board[BoardRows];    // the server's best, best first
    int32_t boardCount;
};
