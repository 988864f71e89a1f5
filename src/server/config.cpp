/*
 * Turns the command line into a ServerConfig. parseServerArgs takes it in pairs of flag and value,
 * with number checking the numeric values against a range and listenAddress splitting host from
 * port. A flag that is not given leaves its field alone, so the defaults stand; the first mistake
 * ends the reading, with the fields set before it left as they are.
 */
#include "server/config.h"

#include <cstdlib>
#include <cstring>

const char ServerUsage[] =
    "Usage: void-magpie-server [--listen 127.0.0.1:8070] [--db FILE | --db postgresql://...] [--site FOLDER]\n"
    "                          [--origin URL]... [--pace-margin SECONDS] [--cpu-limit SECONDS]\n"
    "                          [--address-rate RUNS] [--player-rate RUNS] [--per-address CONNECTIONS]\n"
    "                          [--threads N] [--idle-seconds N]\n";

static bool number(const char* text, double least, double most, double* out) {
    char* end = nullptr;
    double value = std::strtod(text, &end);
    // The range test is written as a negation so that NaN, which fails every comparison, is
    // refused too. The whole text must be the number: "8070x" stops at the x and fails.
    if (end == text || *end != '\0' || !(value >= least && value <= most)) return false;
    *out = value;
    return true;
}

static bool listenAddress(const std::string& text, ServerConfig* c) {
    size_t colon = text.rfind(':');
    double port = 0;
    if (colon == std::string::npos || colon == 0 || !number(text.c_str() + colon + 1, 0, 65535, &port)) return false;
    c->host = text.substr(0, colon);
    c->port = static_cast<int>(port);
    return true;
}

bool parseServerArgs(int argc, char** argv, ServerConfig* c, std::string* error) {
    for (int i = 1; i < argc; i++) {
        const char* arg = argv[i];
        const char* value = i + 1 < argc ? argv[i + 1] : nullptr;
        double n = 0;
        // Each branch tests ok before it touches value, which is null when the flag comes last.
        // The integer settings use their assignment as the condition, which holds only because
        // their least value is 1: a range starting at 0 would make 0 an error.
        bool ok = value != nullptr;
        if (!std::strcmp(arg, "--listen")) ok = ok && listenAddress(value, c);
        else if (!std::strcmp(arg, "--db")) ok = ok && (c->db = value, !c->db.empty());
        else if (!std::strcmp(arg, "--site")) ok = ok && (c->site = value, true);
        else if (!std::strcmp(arg, "--origin")) ok = ok && (c->origins.push_back(value), true);
        else if (!std::strcmp(arg, "--pace-margin")) ok = ok && number(value, 0, 1e9, &c->paceMargin);
        else if (!std::strcmp(arg, "--cpu-limit")) ok = ok && number(value, 0.01, 3600, &c->cpuLimit);
        else if (!std::strcmp(arg, "--address-rate")) ok = ok && number(value, 1, 1e9, &n) && (c->addressRate = static_cast<int>(n));
        else if (!std::strcmp(arg, "--player-rate")) ok = ok && number(value, 1, 1e9, &n) && (c->playerRate = static_cast<int>(n));
        else if (!std::strcmp(arg, "--per-address")) ok = ok && number(value, 1, 100000, &n) && (c->perAddress = static_cast<int>(n));
        else if (!std::strcmp(arg, "--threads")) ok = ok && number(value, 1, 64, &n) && (c->threads = static_cast<int>(n));
        else if (!std::strcmp(arg, "--idle-seconds")) ok = ok && number(value, 1, 3600, &n) && (c->idleSeconds = static_cast<int>(n));
        else {
            *error = std::string("unknown argument ") + arg;
            return false;
        }
        if (!ok) {
            *error = std::string("a wrong or missing value for ") + arg;
            return false;
        }
        i++;
    }
    return true;
}
