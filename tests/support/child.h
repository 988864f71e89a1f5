// Waiting for a forked child of a test without ever waiting for ever.
#pragma once
#include <sys/types.h>

#include <string>

// Waits for the child for at most seconds, then kills it. Empty when it exited with status 0, else how
// it ended: its exit status (a sanitizer's report makes one), the signal that ended it, or the time-out.
std::string childEnding(pid_t child, int seconds = 60);
