#include "shell/packs.h"

#include <SDL.h>

#include <cstdio>
#include <cstdlib>

#include "assets/cartoon.h"
#include "assets/file.h"
#include "assets/handoff.h"
#include "assets/resources.h"
#include "assets/textures.h"
#include "core/state.h"
#include "shell/locate.h"

static const char* const resourcesFailure = "Cannot read Void Magpie resources.\n";
static const char* const artworkFailure = "Cannot read the Void Magpie remastered artwork.\n";

enum : int32_t {
    WaitSlice = 100,    // milliseconds the main thread waits for a piece before it looks for a request to quit
    ReaderGrace = 2000, // milliseconds a reader told to stop may take before the exit goes on without it
};

static struct Reading {
    SDL_Thread* thread;
    bool classicArt;
    Handoff handoff;
} reading;

// The first of the pack places that opens.
static gzFile openGzipPack(const char* base, const char* name) {
    gzFile stream = nullptr;
    for (int place = 0; place < PackPlaces && !stream; place++) {
        char* path = packPath(base, place, name);
        stream = fileOpenGzip(path);
        std::free(path);
    }
    return stream;
}

// The remastered pack, checked against the resource pack's facts, each image handed over as soon as
// it is read.
static bool readCartoon(const char* base, const PackFacts* classic) {
    gzFile stream = openGzipPack(base, "cartoon.dat.gz");
    CartoonArt art = {};
    art.classic = classic;
    art.handoff = &reading.handoff;
    bool ok = stream && decodeCartoon(stream, &art);
    releaseCartoon(&art);
    return ok;
}

// The reading thread: the resource pack, handed over whole, then the remastered pack image by image.
// It owns what it reads until the hand-off takes it, and writes nothing of the state record.
static int readPacks(void*) {
    char* base = SDL_GetBasePath();
    FILE* stream = openPackFile(base, "void-magpie.dat");
    Piece classic = {static_cast<ClassicArt*>(std::calloc(1, sizeof(ClassicArt))), {}};
    bool ok = stream && classic.classic && decodeResources(stream, classic.classic);
    if (stream && !classic.classic) std::fclose(stream);
    // Its own copy, for the remastered pack's checks: the record itself is the main thread's now.
    PackFacts* facts = static_cast<PackFacts*>(std::malloc(sizeof(PackFacts)));
    ok = ok && facts;
    if (ok) *facts = classic.classic->facts;
    ok = ok && handOver(&reading.handoff, &classic);
    if (!ok) releasePiece(&classic);
    if (ok && !reading.classicArt) ok = readCartoon(base, facts);
    std::free(facts);
    SDL_free(base);
    finishReading(&reading.handoff, ok);
    return 0;
}

void startReadingPacks(bool classicArt) {
    reading.classicArt = classicArt;
    startHandoff(&reading.handoff);
    // Without a thread loadPacks reads the packs itself, before it makes any texture.
    reading.thread = SDL_CreateThread(readPacks, "packs", nullptr);
}

void stopReadingPacks() {
    if (!reading.thread) return;
    endHandoff(&reading.handoff);
    // A reader stops within one image; one held up in the system is left behind rather than keep
    // the game from ending.
    if (awaitReadingOver(&reading.handoff, ReaderGrace)) SDL_WaitThread(reading.thread, nullptr);
    else SDL_DetachThread(reading.thread);
    reading.thread = nullptr;
}

static bool told(bool ok, const char* failure) {
    if (!ok) std::fputs(failure, stderr);
    return ok;
}

// Without a thread of its own, the reading happens here, before any texture is made.
static bool readHere() {
    char* base = SDL_GetBasePath();
    FILE* stream = openPackFile(base, "void-magpie.dat");
    bool ok = told(stream && loadResources(stream, reading.classicArt), resourcesFailure);
    if (ok && !reading.classicArt) {
        gzFile cartoon = openGzipPack(base, "cartoon.dat.gz");
        ok = told(cartoon && loadCartoon(cartoon), artworkFailure);
    }
    SDL_free(base);
    return ok;
}

// Waits for the next piece, a slice at a time, so that closing the window or a signal (which SDL
// turns into a request to quit) ends the start-up at once.
static Taken nextPiece(Piece* piece, bool* ok) {
    Taken taken;
    while ((taken = takePiece(&reading.handoff, piece, ok, WaitSlice)) == TakenNothingYet) {
        SDL_PumpEvents();
        if (SDL_HasEvent(SDL_QUIT)) {
            a.quitRequested = true;
            break;
        }
    }
    return taken;
}

// The resource pack's facts into the state record, and its textures when the classic art shows.
static bool takeClassic() {
    Piece piece;
    bool ok = false;
    if (nextPiece(&piece, &ok) != TakenPiece) return a.quitRequested || told(false, resourcesFailure);
    storeFacts(&piece.classic->facts);
    ok = told(!reading.classicArt || buildResources(piece.classic), resourcesFailure);
    releasePiece(&piece);
    return ok;
}

// Each remastered image's texture as it arrives; the pack's verdict comes at its end.
static bool takeCartoon() {
    Piece piece;
    bool ok = false;
    Taken taken = TakenNothingYet;
    bool made = true;
    while (made && (taken = nextPiece(&piece, &ok)) == TakenPiece) {
        made = storeCartoonImage(&piece.image);
        releasePiece(&piece);
    }
    return a.quitRequested || told(made && taken == TakenEnd && ok, artworkFailure);
}

bool loadPacks() {
    if (!reading.thread) return readHere();
    bool ok = takeClassic() && !a.quitRequested && (reading.classicArt || takeCartoon());
    stopReadingPacks();
    return ok && !a.quitRequested;
}
