#include "shell/packs.h"

#include <SDL.h>

#include <cstdio>
#include <cstdlib>

#include "assets/cartoon.h"
#include "assets/handoff.h"
#include "assets/resources.h"
#include "assets/sink.h"
#include "core/state.h"
#include "platform/file.h"
#include "shell/locate.h"

static const char* const resourcesFailure = "Cannot read Void Magpie resources.";
static const char* const artworkFailure = "Cannot read the Void Magpie remastered artwork.";

enum : int32_t {
    WaitSlice = 100,    // milliseconds the main thread waits for a piece before it looks for a request to quit
    ReaderGrace = 2000, // milliseconds a reader told to stop may take before the exit goes on without it
};

// Far more than either pack holds, and little enough to be read at start-up.
constexpr int64_t MostPackBytes = int64_t(64) << 20;

// What the reader found out about each pack, for the failure line. A reading thread writes it before
// its last word through the hand-off, and the main thread reads it only after that word.
struct PackReport {
    PackLookup file;     // where the pack was found, or why not
    ReadFailure failure; // why its content was refused; part none when it was not
};

static struct Reading {
    SDL_Thread* thread;
    bool classicArt;
    bool cartoonBegun; // the resource pack was read and handed on, and the remastered pack's turn came
    Handoff handoff;
    PackReport classic, cartoon;
} reading;

// The one route from the files to a sink: the resource pack, handed on whole, then, unless the
// classic art shows, the remastered pack image by image, checked against the resource pack's facts
// (a copy of its own: the record's are the main thread's). Writes nothing of the state record itself.
static bool readPacks(PackSink* sink) {
    char* base = SDL_GetBasePath();
    FILE* stream = openPackFile(base, "void-magpie.dat", MostPackBytes, &reading.classic.file);
    PackFacts facts;
    bool ok = stream && loadResources(stream, sink, &facts, &reading.classic.failure);
    if (ok && !reading.classicArt) {
        reading.cartoonBegun = true;
        gzFile cartoon = openPackGzip(base, "cartoon.dat.gz", MostPackBytes, &reading.cartoon.file);
        ok = cartoon && loadCartoon(cartoon, &facts, sink, &reading.cartoon.failure);
    }
    SDL_free(base);
    return ok;
}

// The reading thread feeds the queue; the main thread makes the textures as the pieces come.
static int readOnThread(void*) {
    PackSink queue = {SinkQueue, &reading.handoff, false};
    finishReading(&reading.handoff, readPacks(&queue));
    return 0;
}

void startReadingPacks(bool classicArt) {
    reading.classicArt = classicArt;
    reading.cartoonBegun = false;
    startHandoff(&reading.handoff);
    // Without a thread loadPacks reads the packs itself, making each texture as its image is read.
    reading.thread = SDL_CreateThread(readOnThread, "packs", nullptr);
}

static void forgetReports() {
    for (PackReport* report : {&reading.classic, &reading.cartoon}) {
        std::free(report->file.path);
        *report = {};
    }
}

void stopReadingPacks() {
    if (!reading.thread) return;
    endHandoff(&reading.handoff);
    // A reader stops within one image; one held up in the system is left behind rather than keep
    // the game from ending, and then what it reports is left to it.
    if (awaitReadingOver(&reading.handoff, ReaderGrace)) {
        SDL_WaitThread(reading.thread, nullptr);
        forgetReports();
    } else {
        SDL_DetachThread(reading.thread);
    }
    reading.thread = nullptr;
}

// The failing pack's one line: the first words, which scripts match, then the file and the reason.
static bool told(bool ok, const char* firstWords, const char* name, const PackReport* report) {
    if (ok) return true;
    char reason[2048];
    if (report->file.failure != FileOpened) {
        char* base = SDL_GetBasePath();
        describeLookup(&report->file, base, name, reason, sizeof reason);
        SDL_free(base);
    } else if (report->failure.part) {
        size_t used = static_cast<size_t>(std::snprintf(reason, sizeof reason, "%s: ", report->file.path));
        if (used < sizeof reason) describeReadFailure(report->failure, reason + used, sizeof reason - used);
    } else {
        std::snprintf(reason, sizeof reason, "%s: its textures could not be made (%s)", report->file.path, SDL_GetError());
    }
    std::fprintf(stderr, "%s %s.\n", firstWords, reason);
    return false;
}

// Without a thread of its own, the same route runs here, each piece's textures made as it is read.
static bool readHere() {
    PackSink textures = {SinkTextures, nullptr, reading.classicArt};
    bool ok = readPacks(&textures);
    if (!ok && reading.cartoonBegun) told(false, artworkFailure, "cartoon.dat.gz", &reading.cartoon);
    else if (!ok) told(false, resourcesFailure, "void-magpie.dat", &reading.classic);
    forgetReports();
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
    if (nextPiece(&piece, &ok) != TakenPiece)
        return a.quitRequested || told(false, resourcesFailure, "void-magpie.dat", &reading.classic);
    return told(usePiece(&piece, reading.classicArt), resourcesFailure, "void-magpie.dat", &reading.classic);
}

// Each remastered image's texture as it arrives; the pack's verdict comes at its end.
static bool takeCartoon() {
    Piece piece;
    bool ok = false;
    Taken taken = TakenNothingYet;
    bool made = true;
    while (made && (taken = nextPiece(&piece, &ok)) == TakenPiece) made = usePiece(&piece, false);
    if (!made) {
        // The reader may still be reading, so only where it found the pack (written before its first
        // image) is read; the line names the textures.
        PackReport textures = {reading.cartoon.file, {}};
        return a.quitRequested || told(false, artworkFailure, "cartoon.dat.gz", &textures);
    }
    return a.quitRequested || told(taken == TakenEnd && ok, artworkFailure, "cartoon.dat.gz", &reading.cartoon);
}

bool loadPacks() {
    if (!reading.thread) return readHere();
    bool ok = takeClassic() && !a.quitRequested && (reading.classicArt || takeCartoon());
    stopReadingPacks();
    return ok && !a.quitRequested;
}
