// The one way a file of the preference folder is saved beside other running copies of the game: take
// the folder's lock, read the file again, merge what other copies saved since, and replace it whole
// through a temporary that reaches the disk first. What differs between files (how each is read,
// merged and written) comes in as its steps.
#pragma once
#include <cstdint>
#include <cstdio>

#include "persist/saved_file_types.h"

// The names of one saved file in the preference folder.
struct SavedPaths {
    char* target;    // "<stem>.txt"
    char* temporary; // "<stem>.new", written only under the lock
};

// What became of the changes a closing copy kept aside.
enum PendingOutcome {
    PendingSaved,  // merged and saved: the kept file goes
    PendingBroken, // cut short by a crash: dropped
    PendingWaits,  // whole, but the save failed: left for the next start
};

struct SavedFile {
    const char* stem;      // "arcade": arcade.txt, arcade.new, and arcade-pending-<n>.txt for kept changes
    const char* what;      // what it holds, as the player is told: "the preferences and scores"
    SavedFileState* state; // what has been said, and whether the file is left alone
    // At the start, holding the lock when it could be taken: reads the file (saying what was not taken,
    // and setting state->leftAlone when it must never be written).
    void (*read)(const char* target);
    // Under the lock: reads the file again, merges, and writes with writeSavedFile.
    void (*saveLocked)(const SavedFile* file, const SavedPaths* paths);
    // This copy's unsaved changes, in the form takePending reads back.
    bool (*writePending)(FILE* stream, const void* unused);
    // Under the lock at the start: merges the changes kept at path into what was just read, and saves.
    PendingOutcome (*takePending)(const SavedFile* file, const SavedPaths* paths, const char* path);
};

// Reads the file at the start, then saves the changes closing copies kept aside, and removes the
// temporaries of saves cut short, all under the lock.
void loadSavedFile(const SavedFile* file);
// Saves the file under the lock, waiting up to lockSeconds for another copy to release it. Failing
// that, at exit (lockSeconds above 1) the changes are kept in a pending file for the next start;
// otherwise they wait for the next save. Each failure is said once a run on the standard error.
void saveSavedFile(const SavedFile* file, int32_t lockSeconds);
// Writes through the temporary; the first failure of the run is said.
bool writeSavedFile(const SavedFile* file, const SavedPaths* paths, bool (*write)(FILE*, const void*),
                    const void* data);
