// How saving one file of the preference folder has gone this run: the types, for the state record.
// Their functions are in persist/saved_file.h.
#pragma once

struct SavedFileState {
    bool leftAlone;   // never written: a newer version's file, or one that cannot be taken nor kept aside
    bool failureTold; // the player was told that the file cannot be written
    bool busyTold;    // the player was told that another copy held the lock, since the last save that worked
};
