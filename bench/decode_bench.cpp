// Start-up work without SDL: reading and checking the two packs of this build into plain pixels,
// as the game does before it makes any texture.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <string>

#include "assets/cartoon.h"
#include "assets/resources.h"

static const std::string packDir = MAGPIE_PACK_DIR;

// Decodes the resource pack; false when it is missing or invalid.
static bool decodeClassic(ClassicArt* art) {
    FILE* stream = std::fopen((packDir + "/void-magpie.dat").c_str(), "rb");
    return stream && decodeResources(stream, art);
}

static void decodeResourcePack(benchmark::State& state) {
    ClassicArt* art = static_cast<ClassicArt*>(std::calloc(1, sizeof(ClassicArt)));
    for (auto _ : state)
        if (!decodeClassic(art)) state.SkipWithError("cannot read void-magpie.dat");
    releaseResources(art);
    std::free(art);
}
BENCHMARK(decodeResourcePack)->Unit(benchmark::kMillisecond);

static void decodeRemasteredPack(benchmark::State& state) {
    ClassicArt* classic = static_cast<ClassicArt*>(std::calloc(1, sizeof(ClassicArt)));
    if (!decodeClassic(classic)) state.SkipWithError("cannot read void-magpie.dat");
    CartoonArt art = {};
    art.classic = &classic->facts;
    for (auto _ : state) {
        gzFile stream = gzopen((packDir + "/cartoon.dat.gz").c_str(), "rb");
        if (!stream || !decodeCartoon(stream, &art)) state.SkipWithError("cannot read cartoon.dat.gz");
    }
    releaseCartoon(&art);
    releaseResources(classic);
    std::free(classic);
}
BENCHMARK(decodeRemasteredPack)->Unit(benchmark::kMillisecond);
