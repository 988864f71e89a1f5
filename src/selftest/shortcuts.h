// The keyboard self-test of the smoke mode: synthetic key presses through the real event queue.
#pragma once
#include <SDL.h>

#include <cstdint>

// One synthetic press and release of a key, handed to event through the platform queue.
void tap(int32_t scancode, uint16_t modifiers);
// Plays a short scripted game from the title screen with the default settings; true when every check held.
bool testShortcuts();
