// The rules a run was played under: a number that changes only when the simulation's behaviour
// changes, so that a release which plays alike still proves the replays and board entries of the
// ones before it.
#pragma once
#include <cstdint>

// The rules this build's simulation plays. Raise it with any change to how a game plays.
enum : uint16_t { ReplayRules = 1 };

// The rules of a file written before replays named them (format 1): those of the release that
// wrote it, or 0 for a release this build does not know.
uint16_t rulesOfRelease(const char* version);
