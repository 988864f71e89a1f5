// The frame driver: one 1/60 s step of the whole program.
#pragma once
#include <cstdint>

// Turns the controls into the input word, steps the game and hands sound events on.
void tick();
// The input word of this tick from the held keys, the pad, the mouse and the fire latch; clears the latch.
uint64_t readControls();
