// The player's preferences and hall of fame, kept in "arcade.txt".
#pragma once
#include <cstdint>
#include <cstdio>

#include "persist/settings_types.h"

// How the text of a preferences file was taken.
enum FileVerdict {
    FileAbsent,   // no file, or an empty one: the defaults
    FileTaken,    // read, each bad value falling back alone
    FileRejected, // not a preferences file: the defaults
    FileNewer,    // written by a newer version: the defaults, and the file is left alone
};

// Fills the settings with defaults, then with what "arcade.txt" in the preference folder holds;
// with no folder the defaults stay. A file that cannot be read or is not a preferences file is said
// on the standard error and kept aside as "arcade.txt.bad-<n>"; a newer version's file is said and
// then never written.
void loadSettings();
// The same from an open stream of the file's text, which stays open.
FileVerdict readSettings(FILE* file);
// The file's text for the settings, header and entry lines up to the first empty entry, into an open
// stream; false when a write failed.
bool writeSettings(FILE* file);
// Writes the settings to "arcade.txt" in the preference folder through a fresh "arcade.new", which
// reaches the disk and then replaces it in one step, holding the lock "arcade.lock" meanwhile. What
// another copy of the game saved since this one last read the file is kept: see mergeSettings. On any
// failure the old file stays, "arcade.new" goes and the first failure of the run is reported on the
// standard error with the folder; when another copy holds the lock for lockSeconds this one says so and
// its changes wait for the next save. Nothing is written when the lock cannot be made (a folder at its
// name, for one), which is said.
void save(int32_t lockSeconds = 1);
// The key a new player has for a Binding.
int32_t defaultBinding(int32_t binding);
// Empties the hall of fame, in this copy and at the next save in the file.
void clearHallOfFame();
