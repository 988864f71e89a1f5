#include "support/quit.h"

#include <signal.h>
#include <unistd.h>

#include <fstream>

// True once the process catches SIGTERM: SDL's quit handler is in place, so the signal becomes
// the game's quit request instead of killing it.
static bool catchesTerm(pid_t pid) {
    std::ifstream status("/proc/" + std::to_string(pid) + "/status");
    std::string line;
    while (std::getline(status, line))
        if (line.rfind("SigCgt:", 0) == 0) return (std::stoull(line.substr(7), nullptr, 16) >> (SIGTERM - 1)) & 1;
    return false;
}

ProgramRun quitWithTerm(pid_t pid, const std::string& folder) {
    for (int tries = 0; tries < 600 && !catchesTerm(pid); tries++) usleep(100000);
    kill(pid, SIGTERM);
    return finishGame(pid, folder, 60);
}
