#include "persist/saved_file.h"

#include <cerrno>
#include <cstdlib>
#include <cstring>

#include "core/state.h"
#include "platform/file.h"

static const char PendingSuffix[] = ".txt";

static char* namedPath(const char* stem, const char* tail) {
    char name[64];
    std::snprintf(name, sizeof name, "%s%s", stem, tail);
    return filePath(a.prefPath, name);
}

static SavedPaths savedPaths(const SavedFile* file) {
    return {namedPath(file->stem, ".txt"), namedPath(file->stem, ".new")};
}

static void freePaths(SavedPaths* paths) {
    std::free(paths->target);
    std::free(paths->temporary);
}

// Said once a run: a read-only or full folder must not go unnoticed, nor fill the terminal.
static void tellFailure(const SavedFile* file, int reason) {
    if (file->state->failureTold) return;
    file->state->failureTold = true;
    std::fprintf(stderr, "Cannot save %s in %s (%s)\n", file->what, a.prefPath,
                 reason ? std::strerror(reason) : "the file could not be written");
}

static void tellLockFailure(const SavedFile* file, int reason) {
    if (file->state->failureTold) return;
    file->state->failureTold = true;
    std::fprintf(stderr, "Cannot save %s in %s (arcade.lock: %s)\n", file->what, a.prefPath,
                 reason == EISDIR ? "a folder stands there" : reason ? std::strerror(reason) : "it cannot be made");
}

static char* pendingStem(const SavedFile* file, char* stem, size_t room) {
    std::snprintf(stem, room, "%s-pending", file->stem);
    return stem;
}

// At exit the changes go to a pending file of their own, as the lock may stay busy until the end;
// during play they simply wait for the next save.
static void tellBusy(const SavedFile* file, bool atExit) {
    if (atExit) {
        char stem[64];
        char* kept = fileWriteNumbered(a.prefPath, pendingStem(file, stem, sizeof stem), PendingSuffix,
                                       file->writePending, nullptr);
        if (kept)
            std::fprintf(stderr, "Cannot save %s in %s now: another copy of Void Magpie holds arcade.lock; the "
                         "changes are kept in %s and saved at the next start\n", file->what, a.prefPath, kept);
        else
            std::fprintf(stderr, "Cannot save %s in %s: another copy of Void Magpie held arcade.lock until this "
                         "one closed, and they could not be kept aside; the changes since the last save are lost\n",
                         file->what, a.prefPath);
        std::free(kept);
        return;
    }
    if (file->state->busyTold) return;
    file->state->busyTold = true;
    std::fprintf(stderr, "Cannot save %s in %s now: another copy of Void Magpie holds arcade.lock; the changes "
                 "wait for the next save\n", file->what, a.prefPath);
}

// Under the lock: the changes closing copies kept aside, each merged and saved in turn; one still
// being written is left for later.
static void takeAllPending(const SavedFile* file, const SavedPaths* paths) {
    char stem[64];
    pendingStem(file, stem, sizeof stem);
    for (int32_t number = 1; number <= FileNumbered; number++) {
        char* path = fileNumberedPath(a.prefPath, stem, PendingSuffix, number);
        if (path && filePresent(path) && !fileInUse(path)) {
            switch (file->takePending(file, paths, path)) {
            case PendingSaved:
                std::fprintf(stderr, "The changes kept in %s are saved now\n", path);
                fileRemove(path);
                break;
            case PendingBroken: fileRemove(path); break;
            case PendingWaits: break;
            }
        }
        std::free(path);
    }
}

void loadSavedFile(const SavedFile* file) {
    *file->state = {};
    if (!a.prefPath) return;
    SavedPaths paths = savedPaths(file);
    char* lockPath = filePath(a.prefPath, "arcade.lock");
    // Held, when it can be, so that what is read, kept aside or merged is not another copy's half-save.
    intptr_t held = 0;
    bool locked = lockPath && fileLock(lockPath, &held) == LockTaken;
    if (paths.target) file->read(paths.target);
    if (locked && paths.target && paths.temporary && !file->state->leftAlone) takeAllPending(file, &paths);
    // Only a save that ended half-way leaves the temporary file, and no save runs without the lock.
    if (locked) fileRemoveLeftovers(a.prefPath, file->stem);
    if (locked) fileUnlock(held);
    std::free(lockPath);
    freePaths(&paths);
}

void saveSavedFile(const SavedFile* file, int32_t lockSeconds) {
    if (!a.prefPath || file->state->leftAlone) return;
    SavedPaths paths = savedPaths(file);
    char* lockPath = filePath(a.prefPath, "arcade.lock");
    bool named = paths.target && paths.temporary && lockPath;
    intptr_t held = 0;
    LockOutcome lock = LockAbsent;
    for (int32_t waited = 0; named && waited < lockSeconds; waited++) {
        errno = 0;
        lock = fileLock(lockPath, &held);
        if (lock != LockBusy) break;
    }
    if (!named) tellFailure(file, ENOMEM);
    else if (lock == LockBusy) tellBusy(file, lockSeconds > 1);
    // Without the lock another copy could be saving at the same time: nothing is written.
    else if (lock == LockAbsent) tellLockFailure(file, errno);
    else file->saveLocked(file, &paths);
    if (lock == LockTaken) fileUnlock(held);
    std::free(lockPath);
    freePaths(&paths);
}

bool writeSavedFile(const SavedFile* file, const SavedPaths* paths, bool (*write)(FILE*, const void*),
                    const void* data) {
    bool saved = fileWriteWhole(paths->temporary, paths->target, write, data);
    if (!saved) tellFailure(file, errno);
    return saved;
}
