// Requests to a score server, made away from the frames: on a thread of their own on a desktop
// (libcurl on Linux, WinHTTP on Windows), through the browser's fetch in a page. Requests and answers
// cross through one queue of fixed slots, which the main thread looks at once a frame; nothing here
// makes the caller wait on the network.
#pragma once
#include <cstddef>
#include <cstdint>

enum NetMethod : int32_t { NetGet, NetPost, NetPut };

enum {
    NetSlots = 8,           // requests queued, under way or answered and not yet taken, at most
    NetUrlBytes = 600,      // an address with its path and query, NUL included
    NetTokenBytes = 160,    // the X-Run-Token header's value, NUL included
    NetAnswerBytes = 16384, // of an answer's body; a longer one is cut there
};

struct NetRequest {
    int32_t method;            // NetMethod
    char url[NetUrlBytes];
    char token[NetTokenBytes]; // sent as X-Run-Token when not empty
    const uint8_t* body;       // the body of a POST or PUT (JSON for a POST), copied when asked
    size_t size;
    int32_t seconds;           // the most the whole exchange may take
};

struct NetAnswer {
    int32_t tag;                // the asker's number, handed back with the answer
    int32_t status;             // the HTTP status; 0 when no answer came (no server, a time-out)
    char body[NetAnswerBytes];  // NUL-ended
    size_t size;
};

// Queues a request; its answer comes back through netTake with this tag. False when every slot is busy.
bool netAsk(int32_t tag, const NetRequest* request);
// Takes one finished answer out of the queue; false when none is there.
bool netTake(NetAnswer* answer);
// At exit: the transfers under way are stopped and the workers end; what was not answered is lost.
void netStop();
