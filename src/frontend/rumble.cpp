/*
 * Turns sound events into one rumble on the active pad, the ship's loss winning over an extra
 * ship.
 */
#include "frontend/rumble.h"

#include <SDL.h>

#include "audio/sounds.h"
#include "core/state.h"

void padRumble(uint32_t sounds) {
    if (!a.options.rumble || !a.pads.active) return;
    // The active pad is counted from 1; 0 means none.
    SDL_GameController* controller = a.pads.slots[a.pads.active - 1].controller;
    if (!controller || !SDL_GameControllerHasRumble(controller)) return;
    if (sounds & SoundShipLost) SDL_GameControllerRumble(controller, 0xC000, 0xFFFF, 450);
    else if (sounds & SoundExtraShip) SDL_GameControllerRumble(controller, 0x3000, 0x6000, 250);
}
