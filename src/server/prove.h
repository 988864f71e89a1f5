// Proving a submitted run in the server's own process: the bounded reader of the game's replay
// files, then the run played again on the simulation within a CPU limit.
#pragma once
#include <string>

#include "game/game.h"
#include "replay/recording.h"

// Decodes a replay file's bytes into recording; false with the reason when they are not a whole,
// undamaged replay.
bool decodeSubmitted(const std::string& bytes, Recording* recording, std::string* reason);
// Whether the rules the recording was played under are the ones this server plays.
bool rulesPlayedHere(const Recording* recording);
// Plays the recording from its seed; false with the reason when a checkpoint, the score, the wave
// or the step count differs, or playing took more than cpuSeconds of this thread's time.
bool playSubmitted(const Recording* recording, Game* game, double cpuSeconds, std::string* reason);
