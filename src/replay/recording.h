// The run being played, recorded step by step into fixed arrays: nothing is allocated or written
// to a file until the run ends.
#pragma once
#include <cstdint>

#include "game/game.h"
#include "replay/recording_types.h"

// The hash the checkpoints hold: FNV-1a over the game record's bytes, the simulation's whole state
// but for the tick's sound events.
uint64_t gameHash(const Game* game);
// The hash a recording's checkpoints hold after a step: gameHash, and for an assisted run that hash
// gone on over its ship model and assists, so that neither can be changed without playing it again.
uint64_t checkpointHash(const Game* game, const Recording* recording);
// Starts recording a game that begin has just started with these arguments.
void startRecording(Recording* recording, uint32_t seed, bool skipHyperspace, int32_t shipModel);
// Marks the run being recorded as a practice run that beginAt started at wave (2..14).
void recordPractice(Recording* recording, int32_t wave);
// Marks the run being recorded as played with the assists (Assist* bits; 0 for none).
void recordAssists(Recording* recording, uint8_t assists);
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
