// Replay files in the preference folder: the last run, and one for each hall-of-fame entry that
// has one, named from the entry itself so that it follows the entry as the entry moves down.
#pragma once
#include <cstddef>

#include "persist/settings.h"
#include "replay/recording.h"
#include "replay/replay_fault.h"

// The last run played, whatever its score.
extern const char LastRunFile[];

// Reads the replay file at path: false with a few words of why when it is missing, not a regular
// file, too large, or not a whole, undamaged replay, and the kind of failure in *fault when given.
bool loadReplay(const char* path, Recording* recording, char* version, size_t room, char* why, size_t whyRoom,
                ReplayFault* fault = nullptr);
// Writes an ended recording as folder + name through a temporary file that reaches the disk and then
// replaces it in one step; false on any failure, leaving the old file.
bool saveReplay(const char* folder, const char* name, const Recording* recording, const char* version);
// Deletes the temporary files of replay writes that a process ending in the middle of one left in folder.
void removeReplayLeftovers(const char* folder);
// The file name of a hall entry's replay: "hall-" and sixteen hex digits from its score, wave and name.
void hallReplayName(const HighScore* entry, char* name, size_t room);
// Deletes the replays of the entries of before that after no longer holds (fallen out, or cleared).
void dropFallenReplays(const char* folder, const HighScore* before, const HighScore* after);
