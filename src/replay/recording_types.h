// A run as recorded: the type, for the state record. Its functions are in replay/recording.h.
#pragma once
#include <cstdint>

#include "game/game_types.h"
#include "replay/replay_format.h"

struct Recording {
    bool active;            // a run is being recorded
    bool ended;             // the run ended and is complete; the words are the whole run
    bool tooLong;           // the run outgrew the arrays and will not be kept
    uint8_t flags;          // Replay* flags
    uint8_t shipModel;      // 0..5
    uint8_t startWave;      // the wave the run began at: 1, or 2..14 for practice (ReplayPractice)
    uint8_t assists;        // Assist* bits the run was played with; 0 for none (then format 2)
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
