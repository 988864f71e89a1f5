// What the fuzz targets share: libFuzzer's entry points (a plain driver stands in for compilers
// without libFuzzer) and the remastered pack's run. No target needs a window or a renderer: each
// drives a reader's checks alone.
#pragma once
#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv);
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size);

// Ends the run as a crash, naming what did not hold, when holds is false; libFuzzer then keeps the input.
void expect(bool holds, const char* what);

// Decodes the small classic pack that the remastered inputs are matched against into a.
void cartoonStart();
// Decodes the bytes, as the file on disk, as a remastered pack against that classic pack. Bytes
// without a gzip header are read as they are (zlib's transparent mode).
void cartoonRun(const uint8_t* data, size_t size);
