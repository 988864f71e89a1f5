// Proving a run: playing its words from the seed and checking every hash, the score and the wave.
#pragma once
#include <cstdint>

#include "game/game.h"
#include "replay/recording.h"

struct Verdict {
    bool proven;          // every checkpoint, the score and the wave matched
    int32_t steps;        // steps played
    int32_t score, wave;  // where the playing ended
    uint64_t hash;        // of the final game record
    int32_t badStep;      // the first step whose checkpoint differs, or 0
    bool endingDiffers;   // the header says the player left, yet play reached game over, or the reverse
};

// Plays the recording's run on game from begin to its last step.
Verdict verifyRun(const Recording* recording, Game* game);
// The replay file at path checked as above, as one line on the standard output (or one line on the
// standard error for a file that cannot be read); 0 when proven, else 1. The game version that
// recorded it must be version.
int verifyReplayFile(const char* path, const char* version);
