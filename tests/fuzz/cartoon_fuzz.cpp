// Feeds arbitrary bytes, as the file on disk, to the remastered pack reader after a small valid
// classic pack. Bytes without a gzip header are read as they are (zlib's transparent mode), so
// the corpus can hold plain content as well as compressed packs.
#include <cstdlib>
#include <sys/mman.h>
#include <unistd.h>

#include "assets/cartoon.h"
#include "assets/resources.h"
#include "fuzz/harness.h"
#include "support/packwriter.h"

static Bytes classic;

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    if (!harnessStart()) std::abort();
    // Glyphs without bitmaps keep each input cheap; the remastered font does not need them.
    PackShape shape;
    shape.inkedGlyphs = 0;
    classic = classicPack(shape).bytes;
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    freshState();
    FILE* pack = fmemopen(classic.data(), classic.size(), "rb");
    if (!pack || !loadResources(pack)) std::abort();
    int fd = memfd_create("cartoon", 0);
    if (fd < 0) return 0;
    if (write(fd, data, size) != static_cast<ssize_t>(size) || lseek(fd, 0, SEEK_SET) != 0) {
        close(fd);
        return 0;
    }
    gzFile stream = gzdopen(fd, "rb");
    if (!stream) {
        close(fd);
        return 0;
    }
    loadCartoon(stream);
    return 0;
}
