#include "shell/packs.h"

#include <SDL.h>

#include <atomic>
#include <cstdio>
#include <cstdlib>

#include "assets/cartoon.h"
#include "assets/file.h"
#include "assets/resources.h"
#include "assets/textures.h"
#include "shell/locate.h"

enum ClassicResult : int32_t { ClassicPending, ClassicRead, ClassicFailed };

static struct Reading {
    SDL_Thread* thread;
    SDL_sem* progress; // posted when the resource pack's result is known, and by the remastered reading
    bool classicArt;
    std::atomic<int32_t> classic; // a ClassicResult
    ClassicArt* classicImages;
    CartoonArt cartoon;
    bool cartoonRead; // the remastered pack opened and was valid; the thread's, until it is waited for
    PackLookup classicFile, cartoonFile; // where each pack was found, or why not; written by the thread
} reading;

// Far more than either pack holds, and little enough to be read at start-up.
constexpr int64_t MostPackBytes = int64_t(64) << 20;

// The resource pack, checked whole, then the remastered pack, which is checked against it.
static int readPacks(void*) {
    char* base = SDL_GetBasePath();
    FILE* stream = openPackFile(base, "void-magpie.dat", MostPackBytes, &reading.classicFile);
    reading.classicImages = static_cast<ClassicArt*>(std::calloc(1, sizeof(ClassicArt)));
    bool ok = stream && reading.classicImages && decodeResources(stream, reading.classicImages);
    if (stream && !reading.classicImages) std::fclose(stream);
    reading.classic = ok ? ClassicRead : ClassicFailed;
    SDL_SemPost(reading.progress);
    if (ok && !reading.classicArt) {
        gzFile cartoon = openPackGzip(base, "cartoon.dat.gz", MostPackBytes, &reading.cartoonFile);
        reading.cartoonRead = cartoon && decodeCartoon(cartoon, &reading.cartoon);
        if (!cartoon) {
            reading.cartoon.readingOver = true;
            SDL_SemPost(reading.progress);
        }
    }
    SDL_free(base);
    return 0;
}

void startReadingPacks(bool classicArt) {
    reading.classicArt = classicArt;
    reading.classic = ClassicPending;
    reading.cartoonRead = false;
    reading.cartoon.imagesRead = 0;
    reading.cartoon.readingOver = false;
    reading.progress = SDL_CreateSemaphore(0);
    reading.cartoon.progress = reading.progress;
    reading.cartoon.spared = SDL_CreateSemaphore(0);
    // Without a thread loadPacks reads the packs itself, before it makes any texture.
    if (reading.progress) reading.thread = SDL_CreateThread(readPacks, "packs", nullptr);
}

static void waitForReading() {
    if (reading.thread) SDL_WaitThread(reading.thread, nullptr);
    reading.thread = nullptr;
}

void stopReadingPacks() {
    waitForReading();
    if (reading.classicImages) releaseResources(reading.classicImages);
    std::free(reading.classicImages);
    releaseCartoon(&reading.cartoon);
    if (reading.progress) SDL_DestroySemaphore(reading.progress);
    if (reading.cartoon.spared) SDL_DestroySemaphore(reading.cartoon.spared);
    reading.classicImages = nullptr;
    for (PackLookup* found : {&reading.classicFile, &reading.cartoonFile}) {
        std::free(found->path);
        *found = {};
    }
    reading.progress = nullptr;
    reading.cartoon.progress = nullptr;
    reading.cartoon.spared = nullptr;
}

static bool classicReady() {
    if (!reading.thread) readPacks(nullptr);
    while (reading.classic == ClassicPending) SDL_SemWait(reading.progress);
    return reading.classic == ClassicRead;
}

// The failing pack's one line: the first words, which scripts match, then the file and the reason.
static void tellFailure(const char* firstWords, const char* name, const PackLookup* found, ReadFailure failure) {
    char reason[2048];
    if (found->failure != FileOpened) {
        char* base = SDL_GetBasePath();
        describeLookup(found, base, name, reason, sizeof reason);
        SDL_free(base);
    } else if (failure.part) {
        size_t used = static_cast<size_t>(std::snprintf(reason, sizeof reason, "%s: ", found->path));
        if (used < sizeof reason) describeReadFailure(failure, reason + used, sizeof reason - used);
    } else {
        std::snprintf(reason, sizeof reason, "%s: its textures could not be made (%s)", found->path, SDL_GetError());
    }
    std::fprintf(stderr, "%s %s.\n", firstWords, reason);
}

bool loadPacks() {
    bool ok = classicReady() && (!reading.classicArt || buildResources(reading.classicImages));
    if (!ok) {
        ReadFailure failure = reading.classicImages ? reading.classicImages->failure : ReadFailure{"pack", ReadNoMemory};
        tellFailure("Cannot read Void Magpie resources.", "void-magpie.dat", &reading.classicFile, failure);
    }
    if (ok && !reading.classicArt) {
        // The textures follow the reading image by image; the pack's verdict comes at its end.
        bool built = buildCartoon(&reading.cartoon);
        waitForReading();
        ok = built && reading.cartoonRead;
        if (!ok)
            tellFailure("Cannot read the Void Magpie remastered artwork.", "cartoon.dat.gz", &reading.cartoonFile,
                        reading.cartoon.failure);
    }
    stopReadingPacks();
    return ok;
}
