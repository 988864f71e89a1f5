// Watching a recorded run on the play screens: from the hall of fame, from the command line, and
// as the title's attract mode.
#pragma once
#include <cstdint>

#include "frontend/watch_types.h"
#include "replay/replay_fault.h"

// Loads the replay file at path and starts watching it, returning to the current scene; false,
// with a line on the standard error unless quiet, when the file cannot be watched.
bool startWatching(const char* path, const char* name, bool attract, bool quiet);
// Starts watching the run already in a.replays.watched, as startWatching does once it is loaded.
void watchRecording(const char* name, bool attract);
// ReplayOk when the replay file at path is one this version can play as it was played: whole,
// readable and recorded under the same rules; else why not. No path is a missing file. The assists
// it was played with go to *assists when given.
ReplayFault replayFault(const char* path, uint8_t* assists = nullptr);
// One frame driver tick of watching: the next steps of the run, at the chosen speed.
void watchTick();
// A press while watching: Escape or a pad's B or Back leaves, P, the fire key, a pad's A or Start
// pauses and resumes, Right goes round the speeds. In the attract mode any press leaves.
void watchAction(uint32_t actions);
// Sets the speed, in steps a tick (1, 2 or 4), unless the attract mode plays, which any key ends.
void watchSpeed(int32_t speed);
// Holds a watched run, as a lost focus or a hidden page pauses a game; the attract mode plays on.
void holdWatching();
// Back to the scene watching started from, as it was.
void stopWatching();
// The ship the play screens draw: the watched run's, or the player's own.
int32_t shownShipModel();
// The REPLAY mark under the play screen, with the name and the speed; the attract mode's DEMO mark.
void drawWatchMark();
