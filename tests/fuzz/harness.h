// What every pack fuzz target shares: a hidden window and software renderer, and a fresh state
// for every input.
#pragma once
#include <cstddef>
#include <cstdint>

// Starts the video subsystem on the dummy driver; false when there is no renderer.
bool harnessStart();
// Destroys the textures of the last input and zeroes the state, keeping window and renderer.
void harnessFresh();

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv);
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size);
