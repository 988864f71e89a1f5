#include "game/step.h"

// Placeholder until the play rules land: only the scene timer runs.
void step(Game* game, uint64_t input) {
    game->timer++;
    game->fireHeld = (input & InputFire) != 0;
}
