// Synthetic key presses for the smoke mode's self-tests, through the real event queue.
#pragma once
#include <SDL.h>

#include <cstdint>

// One synthetic key event (SDL_KEYDOWN or SDL_KEYUP) of a key, handed to event through the platform queue.
void pushKey(Uint32 type, int32_t scancode, uint16_t modifiers);
// One synthetic press and release of a key.
void tap(int32_t scancode, uint16_t modifiers);
