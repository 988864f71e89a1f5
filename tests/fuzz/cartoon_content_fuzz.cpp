// Feeds arbitrary bytes to the remastered pack reader as its content, already inflated, so that
// mutations land on the records themselves instead of on the deflate stream around them.
#include "fuzz/harness.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    cartoonStart();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    // zlib reads anything that does not begin with the gzip magic as it is. Content that begins
    // with it fails the pack's own magic; the other target covers gzip files.
    if (size >= 2 && data[0] == 0x1f && data[1] == 0x8b) return 0;
    cartoonRun(data, size);
    return 0;
}
