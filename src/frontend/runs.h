// The player's runs: each game is recorded from begin to its end, the last run is kept, and a run
// that enters the hall of fame keeps its replay beside arcade.txt.
#pragma once
#include <cstdint>

#include "persist/settings.h"

// Begins a game and its recording; a wave past the first begins a practice run there.
void startRun(bool skipHyperspace, uint32_t seed, int32_t wave);
// The game speed of the run on screen, played or watched, in per cent of 60 steps a second; 100
// outside a run.
int32_t runSpeedPercent();
// The run being played fires again for as long as fire is held (AUTO FIRE was on as it began).
bool autoFireOn();
// The play screens leave out the whole-screen flash and the explosions' white peak: the run on
// screen was played with FEWER FLASHES, or the player has it on.
bool fewerFlashesShown();
// The game on screen, played or watched, is a practice run.
bool practiceRun();
// Records the step the frame driver just made; paused tells that the game stood paused before it.
// Keeps the run as the last run when it has just ended.
void recordTick(uint64_t word, bool paused);
// Records what a pause left, right after the game resumed.
void resumeRun();
// The player leaves the game: the run ends here and is kept as the last run.
void leaveRun();
// Gives the last run to a hall entry just made from it; when it cannot be written the entry has no
// replay, which is said.
void keepHallReplay(const HighScore* entry);
// Deletes the replays of the entries of before that the hall no longer holds.
void dropFallenHallReplays(const HighScore* before);
// Whether the hall entry has a replay file.
bool hallHasReplay(const HighScore* entry);
enum { LastRunRow = HallEntries }; // the hall row of the last run, below the entries

// Finds which hall rows have a replay that can be watched, for the hall screen to show and pick
// from, and why each other row's cannot; the hall's box is closed.
void findHallReplays();
// Starts watching the replay of a hall row; false when it has none that can be watched.
bool watchHallRow(int32_t row);
// The path of a replay file in the preference folder (free it); none without a folder.
char* replayPath(const char* name);
