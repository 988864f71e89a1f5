// Drives a game from a seed and recorded input words, the way the frame driver would.
#pragma once
#include <cstddef>
#include <cstdint>
#include <vector>

#include "game/game.h"

// A new game from the seed, hyperspace skipped, moved on to the given wave (1 keeps the first
// build; any other wave is rebuilt, drawing from the same random sequence). The record is zeroed
// first, so two games made alike are equal byte for byte.
void beginTestGame(Game* game, uint32_t seed, int32_t wave = 1);
// beginTestGame, then one step per input word.
void replay(Game* game, uint32_t seed, const std::vector<uint64_t>& inputs, int32_t wave = 1);
