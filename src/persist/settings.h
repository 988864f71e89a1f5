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

// Fills the settings with defaults, then with what "arcade.txt" in the preference folder holds;
// with no folder the defaults stay.
void loadSettings();
// The same from an open stream of the file's text, which stays open.
void readSettings(FILE* file);
// The file's text for the settings, header and entry lines up to the first empty entry, into an open
// stream; false when a write failed.
bool writeSettings(FILE* file);
// Writes the settings to "arcade.txt" in the preference folder through "arcade.new", which reaches
// the disk and then replaces it in one step; on any failure the old file stays, "arcade.new" goes and
// the first failure of the run is reported on the standard error with the folder.
void save();
