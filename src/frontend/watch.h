// Watching a recorded run on the play screens: from the hall of fame, from the command line, and
// as the title's attract mode.
#pragma once
#include <cstdint>

#include "frontend/watch_types.h"

// Loads the replay file at path and starts watching it, returning to the current scene; false,
// with a line on the standard error unless quiet, when the file cannot be watched.
bool startWatching(const char* path, const char* name, bool attract, bool quiet);
// One frame driver tick of watching: the next steps of the run, at the chosen speed.
void watchTick();
// A key while watching: 1, 2 and 4 set the speed, P or the fire key pauses and resumes, Escape
// leaves. In the attract mode any key leaves.
void watchKey(int32_t scancode);
// Back to the scene watching started from, as it was.
void stopWatching();
// The ship the play screens draw: the watched run's, or the player's own.
int32_t shownShipModel();
// The REPLAY mark over the play screen, with the name and the speed.
void drawWatchMark();
// Counts the title's idle ticks and starts the attract mode when they run out; any input resets it.
void attractTick();
