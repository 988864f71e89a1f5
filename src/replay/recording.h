// The run being played, recorded step by step into fixed arrays: nothing is allocated or written
// to a file until the run ends.
#pragma once
#include <cstdint>

#include "game/game.h"
#include "replay/replay_format.h"

struct Recording {
    bool active;            // a run is being recorded
    bool ended;             // the run ended and is complete; the words are the whole run
    bool tooLong;           // the run outgrew the arrays and will not be kept
    uint8_t flags;          // Replay* flags
    uint8_t shipModel;      // 0..5
    uint8_t startWave;      // the wave the run began at: 1, or 2..14 for practice (ReplayPractice)
    uint32_t seed;          // begin's seed
    uint16_t rules;         // the rules it was played under (ReplayRules when recorded here), 0 unknown
    bool pausedPending;     // a step was made while paused since the last recorded step
    uint64_t pausedWord;    // the last such step's word
    int32_t steps;          // words recorded
    int32_t checkpoints;    // hashes recorded
    int32_t score;          // at the end
    int32_t wave;
    uint64_t words[ReplayMostSteps];
    uint64_t hashes[ReplayMostCheckpoints];
};

// The hash the checkpoints hold: FNV-1a over the game record's bytes, the simulation's whole state
// but for the tick's sound events.
uint64_t gameHash(const Game* game);
// Starts recording a game that begin has just started with these arguments.
void startRecording(Recording* recording, uint32_t seed, bool skipHyperspace, int32_t shipModel);
// Marks the run being recorded as a practice run that beginAt started at wave (2..14).
void recordPractice(Recording* recording, int32_t wave);
// Begins the game a recording was made from, at its first wave.
void beginRecorded(Game* game, const Recording* recording);
// Records one step the frame driver made with word; paused tells that the game stood paused before
// it. The run ends by itself at game over.
void recordStep(Recording* recording, uint64_t word, bool paused, const Game* after);
// Records what a pause left in the game record; call right after resuming.
void recordResume(Recording* recording, const Game* resumed);
// Ends the run because the player left; call with the game resumed (its scene as before any pause).
void recordLeaving(Recording* recording, const Game* game);
// Applies one recorded word to a game as the frame driver did when it was recorded. The step's sound
// events are left for the caller to play, and to clear before the next step as the frame driver does.
void replayStep(Game* game, uint64_t word);
