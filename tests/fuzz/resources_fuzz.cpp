// Feeds arbitrary bytes to the resource pack reader.
#include <cstdio>
#include <cstdlib>

#include "assets/resources.h"
#include "fuzz/harness.h"
#include "support/packwriter.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    if (!harnessStart()) std::abort();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    freshState();
    if (size == 0) return 0; // fmemopen refuses an empty buffer; the empty pack is a unit test
    FILE* stream = fmemopen(const_cast<uint8_t*>(data), size, "rb");
    if (stream) loadResources(stream);
    return 0;
}
