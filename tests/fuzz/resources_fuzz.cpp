// Feeds arbitrary bytes to the resource pack reader.
#include <cstdio>

#include "assets/resources.h"
#include "core/state.h"
#include "fuzz/harness.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) { return 0; }

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    resetState();
    if (size == 0) return 0; // fmemopen refuses an empty buffer; the empty pack is a unit test
    static ClassicArt art;
    FILE* stream = fmemopen(const_cast<uint8_t*>(data), size, "rb");
    if (!stream) return 0;
    decodeResources(stream, &art); // the picture buffers stay for the next input
    return 0;
}
