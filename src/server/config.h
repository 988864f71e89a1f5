// The server's settings, from its command line; nothing else of the server's lives outside the database.
#pragma once
#include <string>
#include <vector>

struct ServerConfig {
    std::string host = "127.0.0.1";       // the address to listen on
    int port = 8070;                      // 0: any free port, printed at start
    std::string db = "void-magpie-scores.db"; // a SQLite file, or a postgresql:// address
    std::string site;                     // the browser build's folder served beside the API, or none
    std::vector<std::string> origins;     // other origins whose pages may call the API
    double paceMargin = 2.0;              // seconds a run may arrive before its own length has passed
    double cpuLimit = 2.0;                // CPU seconds that playing one run may take
    int addressRate = 120;                // runs one address may open a minute
    int playerRate = 30;                  // runs one player may open a minute
    int perAddress = 128;                 // connections one address may hold open
    int threads = 4;                      // request threads
    int idleSeconds = 15;                 // a connection silent this long is closed
};

// Reads the command line into config; false with a line for the standard error on a mistake.
bool parseServerArgs(int argc, char** argv, ServerConfig* config, std::string* error);
// The command line's summary, for --help and mistakes.
extern const char ServerUsage[];
