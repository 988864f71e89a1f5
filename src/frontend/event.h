// Input events: each device's presses become menu actions for the screen of the scene.
#pragma once
#include <SDL.h>

#include <cstdint>

// Handles one platform event.
void event(const SDL_Event* e);
// Acts on a fresh press of the key sc as the keyboard does, apart from marking it held and
// latching fire: a key capture takes the key itself, any other screen its menu actions.
void keyAction(int32_t sc, bool alt);
