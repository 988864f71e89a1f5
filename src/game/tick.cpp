#include "game/tick.h"

#include "game/step.h"
#include "shell/state.h"

// Placeholder until the frame driver lands.
void tick() {
    step(&a.game, 0);
    a.game.sounds = 0;
}
