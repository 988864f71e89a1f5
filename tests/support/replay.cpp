/*
 * Sets up a repeatable game from a seed and wave, then feeds it input words one step at a time.
 */
#include "support/replay.h"

#include <cstring>

#include "game/formation.h"
#include "game/step.h"

void beginTestGame(Game* game, uint32_t seed, int32_t wave) {
    std::memset(game, 0, sizeof *game);
    begin(game, true, seed);
    // The formation that begin made already serves wave 1.
    if (wave == 1) return;
    game->wave = wave;
    makeFormation(game);
}

void replay(Game* game, uint32_t seed, const std::vector<uint64_t>& inputs, int32_t wave) {
    beginTestGame(game, seed, wave);
    for (uint64_t input : inputs) {
        step(game, input);
        game->sounds = 0; // as the frame driver does after handing the events on
    }
}

