// The title's attract mode: after a while without input, the best run with a replay plays itself.
#pragma once

enum { AttractIdleTicks = 30 * 60 }; // the title waits this long without input before the attract mode

// Counts the title's idle ticks and starts the attract mode when they run out; any input resets it.
void attractTick();
