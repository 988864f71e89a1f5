// The page's main: the browser's copy of the remastered pack (assets/transport.h) is made back into
// the pack itself, then the game starts as on the desktop and reads the very same bytes.
#include <SDL.h>

#include <cstdio>
#include <unistd.h>

#include "assets/transport.h"
#include "io/reader.h"
#include "platform/file.h"

// Where the page's file system holds them: the transport form preloaded, the pack made here.
static const char* const transportPath = "/cartoon.web.gz";
static const char* const packPath = "/cartoon.dat.gz";

// The pack is written as plain bytes, not deflated once more: zlib reads a file without a gzip
// header as it stands, so the game's reading is the desktop's, without a second inflation. The file
// is given its whole size first, since the page's file system would otherwise grow it by an eighth
// at a time, copying it each time. The transport form goes once read, leaving its memory to the
// game. On a failure the pack is left missing, which the game reports as it would on the desktop,
// after this line says why.
static void restoreCartoon() {
    gzFile in = fileOpenGzip(transportPath, MostRestoredBytes);
    if (!in) return;
    FILE* out = fileCreate(packPath);
    Reader reader = gzipReader(in);
    uint32_t packBytes = 0;
    bool written = out && readTransportStart(&reader, &packBytes) && ftruncate(fileno(out), packBytes) == 0 &&
                   restorePack(&reader, packBytes, out);
    bool ok = readClose(&reader) && written;
    if (out) ok = std::fclose(out) == 0 && ok;
    if (!ok) {
        char reason[256] = "it could not be written";
        if (reader.failure.part) describeReadFailure(reader.failure, reason, sizeof reason);
        std::fprintf(stderr, "%s: %s\n", transportPath, reason);
        fileRemove(packPath);
    }
    fileRemove(transportPath);
}

int main(int argc, char* argv[]) {
    restoreCartoon();
    return SDL_main(argc, argv);
}
