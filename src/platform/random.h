// Random bytes from the system's own source, for what must not be guessed (the player's key on a
// score server); never the game's seeded stream.
#pragma once
#include <cstddef>

// Fills out with size random bytes; false when the system's source cannot be read.
bool systemRandom(void* out, size_t size);
