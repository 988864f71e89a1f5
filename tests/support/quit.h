// Ending a game started with startGame as a desktop would, once it is up.
#pragma once
#include <sys/types.h>

#include <string>

#include "support/program.h"

// Waits (a minute at most) until the game turns SIGTERM into its quit request, sends it, and waits
// for the game to end; the run as finishGame gives it.
ProgramRun quitWithTerm(pid_t pid, const std::string& folder);
