#include "fuzz/harness.h"

#include <sys/mman.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "assets/cartoon.h"
#include "assets/resources.h"
#include "core/state.h"
#include "support/packwriter.h"

// The resource pack's facts, which every input is checked against.
void expect(bool holds, const char* what) {
    if (holds) return;
    std::fprintf(stderr, "fuzz check failed: %s\n", what);
    std::abort();
}

static PackFacts classicFacts;

void cartoonStart() {
    // Glyphs without bitmaps keep the classic pack small; the remastered font does not need them.
    PackShape shape;
    shape.inkedGlyphs = 0;
    Bytes classic = classicPack(shape).bytes;
    static ClassicArt art;
    FILE* stream = fmemopen(classic.data(), classic.size(), "rb");
    if (!stream || !decodeResources(stream, &art)) std::abort();
    classicFacts = art.facts;
    releaseResources(&art);
}

void cartoonRun(const uint8_t* data, size_t size) {
    int fd = memfd_create("cartoon", 0);
    if (fd < 0) return;
    if (write(fd, data, size) != static_cast<ssize_t>(size) || lseek(fd, 0, SEEK_SET) != 0) {
        close(fd);
        return;
    }
    gzFile stream = gzdopen(fd, "rb");
    if (!stream) {
        close(fd);
        return;
    }
    // One record for every input: its buffers, once taken, serve all the inputs after.
    static CartoonArt art;
    art.classic = &classicFacts;
    decodeCartoon(stream, &art);
}
