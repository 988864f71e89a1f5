// The game record: the running game and the current screen of the whole program.
#pragma once
#include <cstdint>

#include "game/game_types.h"

// The input word of step: the Input* bits, and mouseX as a 32-bit float in the high half.
uint64_t inputWord(uint64_t bits, float mouseX);
// The mouse x that an input word carries.
float inputMouseX(uint64_t word);

// Starts a new game at wave 1; a seed of 0 counts as 1.
void begin(Game* game, bool skipHyperspace, uint32_t seed);
// The same at another wave, 1..14, with the score and ships a new game has: a practice run.
void beginAt(Game* game, bool skipHyperspace, uint32_t seed, int32_t wave);
// Switches scene and restarts its timer.
void scene(Game* game, int32_t value);
// Advances the game's random sequence and returns 0..bound-1.
uint32_t randomBelow(Game* game, uint32_t bound);
// The raw xorshift step shared by randomBelow and the enemies' fire timers.
uint32_t nextRandom(Game* game);
