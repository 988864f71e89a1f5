// The score server's tests' side: the real server started as a child process on a free port, plain
// HTTP calls with libcurl, and replay files made by the game's own autopilot.
#pragma once
#include <sys/types.h>

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "replay/recording.h"

struct RunningServer {
    pid_t pid = 0;
    int port = 0;
};

// Starts the server on 127.0.0.1 and a free port with these extra arguments; port 0 when it failed.
RunningServer startServer(const std::vector<std::string>& arguments);
// The same with another build of the server, to measure one against the other.
RunningServer startServerProgram(const std::string& program, const std::vector<std::string>& arguments);
// SIGTERM (or SIGKILL when hard) and waits for it.
void stopServer(RunningServer* server, bool hard = false);
// The server's resident memory in kB.
long residentKb(const RunningServer& server);
// A line of the server's /proc status in kB, e.g. "VmHWM:" for its peak resident memory.
long statusKb(const RunningServer& server, const char* field);

struct Answer {
    long status = 0; // 0: no answer
    std::string body;
};

struct Call {
    std::string method = "GET";
    std::string path;
    std::string body;
    std::vector<std::string> headers;
    size_t zeros = 0; // a body of this many zero bytes, made while sending (the body field is unused)
};

// One call on a new connection, as the game makes each of its calls.
Answer call(int port, const Call& c);
// A connection kept open from one call to the next, as browsers and a reused libcurl handle keep it.
struct KeptConnection {
    void* curl = nullptr;
};
Answer callKept(KeptConnection* kept, int port, const Call& c);
void closeKept(KeptConnection* kept);
// Percent-encodes text for a query.
std::string escaped(const std::string& text);

// A run of the autopilot from seed, at most steps long (the careful one lasts longer), played with the
// assists (Assist* bits), with change applied before it is written as the game writes replay files.
std::string recordRun(uint32_t seed, int32_t steps, const std::function<void(Recording*)>& change = nullptr,
                      bool careful = false, uint8_t assists = 0);
// A run of the careful autopilot from seed that is still being played after steps steps, left there:
// a stretch in which a ship is lost is played again from before it with other lapses, so the file
// is a genuine game of that length, as a player who never loses a ship would make it.
std::string recordLastingRun(uint32_t seed, int32_t steps);
