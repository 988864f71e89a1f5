// The per-tick play rules.
#pragma once
#include <cstdint>

#include "game/game.h"

// Advances the game by one tick from one input word.
void step(Game* game, uint64_t input);
