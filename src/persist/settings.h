// The player's preferences and hall of fame, kept in "arcade.txt".
#pragma once
#include <cstdint>
#include <cstdio>

// The three bound actions, in the order of `bindings` and of the preferences rows.
enum Binding : int32_t {
    BindLeft,
    BindRight,
    BindFire,
    Bindings,
};

// Scancodes that a binding and the held-key table can hold: 1 .. ScancodeEnd - 1.
enum : int32_t { ScancodeEnd = 512 };
inline bool validScancode(int32_t scancode) { return scancode >= 1 && scancode < ScancodeEnd; }

enum { HallEntries = 10 }; // places in the hall of fame

struct HighScore {
    int32_t score; // points; 0 marks an empty entry
    int32_t wave;  // the wave the game reached
    char name[65]; // NUL-terminated UTF-8, at most 64 bytes
};

struct Settings {
    bool mouseControl;        // steer by mouse (true) or keyboard
    bool soundEffects;        // effects and music on
    bool grayscale;           // draw everything in grey
    int32_t shipModel;        // 0..5
    int32_t bindings[Bindings]; // scancodes for left, right, fire
    HighScore hallOfFame[HallEntries]; // best first, empty entries at the end
    int32_t language;         // 0 = follow the system, 1..6 fixed
};

// What this copy knows of "arcade.txt", so that a save can tell its own changes from another copy's.
struct SaveState {
    Settings known;   // the settings as this copy last read or wrote them
    bool hallCleared; // the hall was cleared since: none of the file's entries stays
    bool memoryOnly;  // the file must not be written (a newer version's, or one that cannot be kept aside)
    bool failureTold; // the player was told that the file cannot be written
    bool busyTold;    // the player was told that another copy held the lock, since the last save that worked
};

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
// Empties the hall of fame, in this copy and at the next save in the file.
void clearHallOfFame();
