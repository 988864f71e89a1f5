// The frame driver: one 1/60 s step of the whole program.
#pragma once

// Turns the controls into the input word, steps the game and hands sound events on.
void tick();
