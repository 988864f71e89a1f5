// What every pack fuzz target shares: a hidden window and software renderer. Each input starts
// from freshState (support/packwriter.h).
#pragma once
#include <cstddef>
#include <cstdint>

// Starts the video subsystem on the dummy driver; false when there is no renderer.
bool harnessStart();

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv);
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size);
