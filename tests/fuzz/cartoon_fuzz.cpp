// Feeds arbitrary bytes, as the gzip file on disk, to the remastered pack reader.
#include "fuzz/harness.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    cartoonStart();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    cartoonRun(data, size);
    return 0;
}
