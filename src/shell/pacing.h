// Fixed-step pacing of the interactive loop and the window's scale.
#pragma once
#include <cstdint>

// One simulation tick and the most one loop iteration may add.
constexpr double TickSeconds = 1.0 / 60.0;
constexpr double MostElapsedSeconds = 0.1;

// Adds the clamped elapsed time to the accumulator and takes out whole ticks;
// returns how many ticks to run now (0 means sleep instead of drawing). A game speed below 100 per
// cent adds only that share of the time, so the same ticks come that much more slowly.
int takeTicks(double* accumulated, double elapsed, int32_t percent = 100);

// Window scale 2 when the usable display area holds the doubled screen, else 1.
int windowScale(bool boundsKnown, int usableWidth, int usableHeight);
