/*
 * Loads packs from open streams for the tests, with textures as the sink. The facts from the
 * classic pack are kept between calls because loading the cartoon pack takes them, so the classic
 * one has to be loaded first.
 */
#include "support/loadtest.h"

#include <dirent.h>

#include "assets/cartoon.h"
#include "assets/resources.h"
#include "assets/sink.h"

static PackFacts classicFacts;

bool loadClassicPack(FILE* stream, ReadFailure* failure) {
    PackSink textures = {SinkTextures, nullptr, true};
    // A local failure record lets callers pass null.
    ReadFailure why = {};
    bool ok = loadResources(stream, &textures, &classicFacts, &why);
    if (failure) *failure = why;
    return ok;
}

bool loadCartoonPack(gzFile stream, ReadFailure* failure) {
    PackSink textures = {SinkTextures, nullptr, false};
    ReadFailure why = {};
    bool ok = loadCartoon(stream, &classicFacts, &textures, &why);
    if (failure) *failure = why;
    return ok;
}

bool PackTest::loadClassic(const Bytes& bytes) {
    freshState();
    FILE* stream = openBytes(bytes);
    EXPECT_NE(stream, nullptr);
    return stream && loadClassicPack(stream);
}

int openFileCount() {
    DIR* folder = opendir("/proc/self/fd");
    if (!folder) return -1;
    int count = 0;
    while (readdir(folder)) count++;
    closedir(folder);
    return count;
}
